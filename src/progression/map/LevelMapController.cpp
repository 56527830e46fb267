/*
 * Gives listeners one lasting place to subscribe: each of the map view's five events is raised
 * again here under the same name.
 */
#include "progression/map/LevelMapController.h"

#include "progression/map/LevelMapBehaviour.h"

namespace Corvane {

void LevelMapController::AttachView(LevelMapBehaviour& mapView) {
    view = &mapView;
    // Dropping the old relays first keeps a repeated attach from raising each event twice or
    // passing on those of an earlier view.
    _relays.Clear();
    _relays += mapView.MapUnlocked.Subscribe([this] { MapUnlocked(); });
    _relays += mapView.BiomeUnlocked.Subscribe([this] { BiomeUnlocked(); });
    _relays += mapView.Opening.Subscribe([this] { Opening(); });
    _relays += mapView.Opened.Subscribe([this] { Opened(); });
    _relays += mapView.Closed.Subscribe([this] { Closed(); });
}

}  // namespace Corvane
