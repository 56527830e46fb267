// A unit of composition: a class that adds a group of bindings to a container.
#pragma once

namespace Engine {

class Container;

/// Installers run in the order they are installed; each adds its bindings (their order matters: eager
/// singles are built in binding order when the container starts). Scene installers are components that
/// also inherit this; asset installers are plain objects holding their authored references.
class Installer {
public:
    virtual ~Installer() = default;
    /// Adds this installer's bindings.
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Engine
