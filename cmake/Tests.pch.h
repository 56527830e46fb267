// Test executables precompile GoogleTest and GoogleMock on top of the shared third-party headers.
#pragma once
#include "ThirdParty.pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
