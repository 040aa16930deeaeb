#pragma once
// The conversion of the reader's result, apart from the reading, so that results no well-formed file produces
// (material ids past the material list) can be fed to it. Includes tinyobjloader: engine-internal only.
#include <string>
#include <vector>
#include <tiny_obj_loader.h>
#include "renderer/model/ObjReader.hpp"

namespace zlv
{
	// `directory` is the MTL search directory in the system encoding, ending in "/"; `path` names the file in
	// the log lines about faces and attributes that are dropped.
	[[nodiscard]] ObjFile ConvertObj(const tinyobj::attrib_t& attrib, const std::vector<tinyobj::shape_t>& shapes,
	                                 const std::vector<tinyobj::material_t>& materials, const std::string& directory,
	                                 StringView path, ModelColorOption colorOption,
	                                 ObjBounds bounds = ObjBounds::Skip, ObjMeshStorage* storage = nullptr);
}
