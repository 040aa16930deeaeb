#pragma once
// Small OBJ and MTL files the model tests write into a fresh folder.
#include <string>
#include "TestSupport.hpp"

namespace zlv::test
{
	// One triangle without material: the axis and texture flips on known numbers.
	inline constexpr const char* AxesObj = R"(# one triangle
v 1 2 3
v 4 2 3
v 1 5 3
vn 0 0 1
vt 0.25 0.75
vt 1 0.75
vt 0.25 0
f 1/1/1 2/2/1 3/3/1
)";

	// A unit cube around (0, 0, 0) in the file's own right-handed axes, faces counter-clockwise seen from
	// outside, no normals and no material.
	inline constexpr const char* CubeObj = R"(o cube
v -0.5 -0.5 0.5
v 0.5 -0.5 0.5
v 0.5 0.5 0.5
v -0.5 0.5 0.5
v -0.5 -0.5 -0.5
v 0.5 -0.5 -0.5
v 0.5 0.5 -0.5
v -0.5 0.5 -0.5
f 1 2 3 4
f 6 5 8 7
f 5 1 4 8
f 2 6 7 3
f 4 3 7 8
f 5 6 2 1
)";

	inline constexpr const char* MaterialsMtl = R"(newmtl red
Ka 0.1 0.2 0.3
Kd 0.5 0.5 0.5
Ks 0.25 0.125 1
Tf 0.5 0.25 0.125
Ke 0.01 0.02 0.03
Ns 32
Ni 1.5
d 0.75
illum 2
map_Kd textures/red_kd.png
map_Ka red_ka.png
map_Ks red_ks.png
norm red_n.png

newmtl green
Kd 0 1 0

newmtl blue
Kd 0 0 1
)";

	// Object "first" uses blue, then red, and has a face before any material; object "second" names a material
	// the library does not have; "wire" is lines only.
	inline constexpr const char* MaterialsObj = R"(mtllib materials.mtl
v 0 0 0
v 1 0 0
v 0 1 0
v 0 0 -4
v 2 3 4
vn 1 0 0
o first
f 1 2 3
usemtl blue
f 1 2 3
f 1 3 4
usemtl red
f 1//1 2//1 3//1
f 1 2 4
o second
usemtl nosuchmaterial
f 1 2 5
o wire
l 1 2
)";

	// Indices past the end of the attribute arrays.
	inline constexpr const char* BadIndicesObj = R"(o bad
v 0 0 0
v 1 0 0
v 0 1 0
vt 0.5 0.5
vn 0 0 1
f 1 2 99
f 1/1 2/7 3/1
f 1//1 2//1 3//9
f 1 2 3
)";

	inline std::string Write(const TempDir& dir, const std::string& name, const char* text)
	{
		WriteFileBytes(dir.path() / name, text);
		return dir.file(name);
	}
}
