"""Piece kinds of the castle generator: their template, collider boxes and the template files themselves.

Every piece is a castle element on the "Destructible" layer: a rigid body (kinematic until woken), one or
more box colliders, a mesh renderer and a DestructibleObjectElement. Sizes are in world units, y up.
"""

BRICK_MATERIAL = "materials/BrickToon"
ROOF_MATERIAL = "materials/RoofToon"
WOOD_MATERIAL = "materials/WoodToon"
STONE_MATERIAL = "materials/GroundToon"


class Kind:
    """A piece kind: `boxes` are (centre, size) in the piece's local frame at scale 1."""

    def __init__(self, name, mesh, material, boxes, scalable=False, fragile=False, roof=False):
        self.name = name
        self.roof = roof
        self.fragile = fragile
        self.mesh = mesh
        self.material = material
        self.boxes = boxes
        self.scalable = scalable

    @property
    def path(self):
        return "templates/pieces/" + self.name

    def template(self):
        components = [
            {"type": "Rigidbody", "mass": 1.0, "isKinematic": True},
        ]
        for centre, size in self.boxes:
            box = {"type": "BoxCollider", "size": list(size)}
            if any(c != 0 for c in centre):
                box["center"] = list(centre)
            components.append(box)
        renderer = {"type": "MeshRenderer", "mesh": self.mesh, "material": self.material}
        if self.roof:
            # The eaves would throw a band of shadow over the tower's top courses, which reads as a grey
            # seam between roof and wall rather than as depth; roofs light the tower but cast no shadow.
            renderer["castShadows"] = False
        components.append(renderer)
        components.append({"type": "DestructibleObjectElement"})
        if self.fragile:
            components.append({"type": "FragileElement"})
        if self.roof:
            # Roofs take the biome's roof material (the castle root applies it when it is injected).
            components.append({"type": "RoofTopMaterialTargetBehaviour"})
        return {"name": self.name, "layer": "Destructible", "components": components}


BRICK = Kind("Brick", {"shape": "brick", "size": [1.0, 0.5, 0.5], "bevel": 0.06}, BRICK_MATERIAL,
             [((0, 0, 0), (1.0, 0.5, 0.5))])
HALF_BRICK = Kind("HalfBrick", {"shape": "brick", "size": [0.5, 0.5, 0.5], "bevel": 0.06}, BRICK_MATERIAL,
                  [((0, 0, 0), (0.5, 0.5, 0.5))])
LONG_BRICK = Kind("LongBrick", {"shape": "brick", "size": [2.0, 0.5, 0.5], "bevel": 0.06}, BRICK_MATERIAL,
                  [((0, 0, 0), (2.0, 0.5, 0.5))])
BLOCK = Kind("Block", {"shape": "brick", "size": [1.0, 1.0, 1.0], "bevel": 0.08}, BRICK_MATERIAL,
             [((0, 0, 0), (1.0, 1.0, 1.0))])
COLUMN = Kind("Column", {"shape": "cylinder", "radius": 0.25, "height": 1.0, "segments": 12}, BRICK_MATERIAL,
              [((0, 0, 0), (0.5, 1.0, 0.5))])
# Wooden planks are the castle's fragile parts: with fragile bricks configured they break and vanish sooner.
PLANK = Kind("Plank", {"shape": "brick", "size": [2.0, 0.25, 1.0], "bevel": 0.03}, WOOD_MATERIAL,
             [((0, 0, 0), (2.0, 0.25, 1.0))], fragile=True)
BATTLEMENT = Kind("Battlement", {"shape": "brick", "size": [0.5, 0.75, 0.5], "bevel": 0.09}, BRICK_MATERIAL,
                  [((0, 0, 0), (0.5, 0.75, 0.5))])
# Roofs are sized per tower through the node's scale (footprint x, height y, footprint z). The collider's
# base rests on the wall tops below; the mesh's base sits ROOF_LIFT (of the roof's height) above them, so
# the roof's underside never lies in the plane of the bricks' tops (they would fight for the same pixels).
# The cone's radius reaches past the corners of the square tower (half-diagonal 0.71) so that no corner
# brick pokes through it; the pyramid covers its square with an overhang.
ROOF_LIFT = 0.01
ROOF_BOXES = [((0, 0.15 - ROOF_LIFT, 0), (0.9, 0.3, 0.9)), ((0, 0.5 - ROOF_LIFT, 0), (0.45, 0.4, 0.45))]
ROOF_CONE = Kind("RoofCone", {"shape": "cone", "radius": 0.8, "height": 1.0, "segments": 24}, ROOF_MATERIAL,
                 ROOF_BOXES, scalable=True, roof=True)
PYRAMID_ROOF = Kind("PyramidRoof", {"shape": "pyramid", "size": [1.16, 1.16], "height": 1.0}, ROOF_MATERIAL,
                    ROOF_BOXES, scalable=True, roof=True)

KINDS = [BRICK, HALF_BRICK, LONG_BRICK, BLOCK, COLUMN, PLANK, BATTLEMENT, ROOF_CONE, PYRAMID_ROOF]
