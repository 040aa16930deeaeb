/*
 * Registers a float matrix and an index triple with the script engine, each as one table of rows
 * passed to Apply. Data members are exposed by byte offset, so compile-time checks pin the layouts
 * first. Most operations go straight to the engine's members, with the overload picked by a
 * spelled-out pointer type, and the static factories follow as functions in a script namespace
 * named after the matrix. The declarations mention Float2, Vec2 and Point, so those script types
 * must be registered before the matrix.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TriangleIndexTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Mat3x2.hpp"

// Mat3x2, the 2D affine transform, and TriangleIndex, the vertex indices of one triangle. The engine's members are
// bound directly: none of them takes a Mat3x2 by value (the products take it by reference), and Float2 and Point
// travel in registers.
namespace zlv::ScriptBinding
{
	namespace
	{
		// Six floats of 4 bytes with no padding: _32 starts at 20 and ends at 24, the size of the
		// whole. A reordered or widened member stops the build here instead of changing what
		// scripts read.
		static_assert(offsetof(Mat3x2, _11) == 0 && offsetof(Mat3x2, _12) == 4 && offsetof(Mat3x2, _21) == 8 &&
		              offsetof(Mat3x2, _22) == 12 && offsetof(Mat3x2, _31) == 16 && offsetof(Mat3x2, _32) == 20 &&
		              sizeof(Mat3x2) == 24);
		// Three 2-byte indices without padding: i2 starts at 4 and ends at 6. The check is on the
		// engine's type, while the rows of BindTriangleIndex take their offsets from
		// ScriptTriangleIndex.
		static_assert(offsetof(TriangleIndex, i0) == 0 && offsetof(TriangleIndex, i1) == 2 && offsetof(TriangleIndex, i2) == 4 &&
		              sizeof(TriangleIndex) == 6);
	}

	void BindMat3x2(asIScriptEngine* engine)
	{
		const ClassRows<Mat3x2> mat{"Mat3x2"};
		// Default arguments are not part of a C++ function pointer's type, so the script
		// declarations state them again. A script's m.scaled(2.0) therefore takes the (double,
		// Float2) row with center Float2(0, 0), and m.scaled(2.0, 3.0) takes the (double, double,
		// Float2) row. Each pointer type and its declaration string must agree, since the compiler
		// cannot compare the two. setProduct is the exception in its result: the native function
		// returns a reference, but scripts see void.
		const Row rows[] = {
		    mat.property("float _11", offsetof(Mat3x2, _11)),
		    mat.property("float _12", offsetof(Mat3x2, _12)),
		    mat.property("float _21", offsetof(Mat3x2, _21)),
		    mat.property("float _22", offsetof(Mat3x2, _22)),
		    mat.property("float _31", offsetof(Mat3x2, _31)),
		    mat.property("float _32", offsetof(Mat3x2, _32)),

		    // `Mat3x2 m;` is the zero matrix, never the bytes the memory held before.
		    mat.zeroConstructor("void f()"),
		    mat.copyConstructor("void f(const Mat3x2 &in)"),
		    mat.constructor<float, float, float, float, float, float>("void f(float, float, float, float, float, float)"),

		    mat.equals("bool opEquals(const Mat3x2& in) const"),
		    mat.method<Mat3x2 (Mat3x2::*)(Float2) const, &Mat3x2::translated>("Mat3x2 translated(Float2) const"),
		    mat.method<Mat3x2 (Mat3x2::*)(double, double) const, &Mat3x2::translated>("Mat3x2 translated(double, double) const"),
		    mat.method<Mat3x2 (Mat3x2::*)(double, Float2) const, &Mat3x2::scaled>("Mat3x2 scaled(double, Float2 center = Float2(0, 0)) const"),
		    mat.method<Mat3x2 (Mat3x2::*)(Float2, Float2) const, &Mat3x2::scaled>("Mat3x2 scaled(Float2, Float2 center = Float2(0, 0)) const"),
		    mat.method<Mat3x2 (Mat3x2::*)(double, double, Float2) const, &Mat3x2::scaled>("Mat3x2 scaled(double, double, Float2 center = Float2(0, 0)) const"),
		    mat.method<Mat3x2 (Mat3x2::*)(double, Float2) const, &Mat3x2::rotated>("Mat3x2 rotated(double, Float2 center = Float2(0, 0)) const"),
		    mat.method<Mat3x2 (Mat3x2::*)(double) const, &Mat3x2::shearedX>("Mat3x2 shearedX(double) const"),
		    mat.method<Mat3x2 (Mat3x2::*)(double) const, &Mat3x2::shearedY>("Mat3x2 shearedY(double) const"),
		    mat.method<float (Mat3x2::*)() const, &Mat3x2::determinant>("float determinant() const"),
		    mat.method<Mat3x2 (Mat3x2::*)() const, &Mat3x2::inverse>("Mat3x2 inverse() const"),
		    mat.method<Mat3x2& (Mat3x2::*)(const Mat3x2&, const Mat3x2&), &Mat3x2::setProduct>("void setProduct(const Mat3x2& in, const Mat3x2& in)"),
		    mat.method<Mat3x2 (Mat3x2::*)(const Mat3x2&) const, &Mat3x2::operator* >("Mat3x2 opMul(const Mat3x2& in) const"),
		    mat.method<Float2 (Mat3x2::*)(Point) const, &Mat3x2::transformPoint>("Float2 transformPoint(Point) const"),
		    mat.method<Float2 (Mat3x2::*)(Float2) const, &Mat3x2::transformPoint>("Float2 transformPoint(Float2) const"),
		    mat.method<Vec2 (Mat3x2::*)(Vec2) const, &Mat3x2::transformPoint>("Vec2 transformPoint(Vec2) const"),
		    // -0 hashes as +0: matrices that compare equal hash equally.
		    mat.method<&HashZeroAsPositive<Mat3x2, float>>("size_t hash() const"),

		    Namespace("Mat3x2"),
		    Function<static_cast<Mat3x2 (*)()>(&Mat3x2::Identity)>("Mat3x2 Identity()"),
		    Function<static_cast<Mat3x2 (*)(Float2)>(&Mat3x2::Translate)>("Mat3x2 Translate(Float2)"),
		    Function<static_cast<Mat3x2 (*)(double, double)>(&Mat3x2::Translate)>("Mat3x2 Translate(double, double)"),
		    Function<static_cast<Mat3x2 (*)(Float2, Float2)>(&Mat3x2::Scale)>("Mat3x2 Scale(Float2, Float2 center = Float2(0, 0))"),
		    Function<static_cast<Mat3x2 (*)(double, Float2)>(&Mat3x2::Scale)>("Mat3x2 Scale(double, Float2 center = Float2(0, 0))"),
		    Function<static_cast<Mat3x2 (*)(double, double, Float2)>(&Mat3x2::Scale)>("Mat3x2 Scale(double, double, Float2 center = Float2(0, 0))"),
		    Function<static_cast<Mat3x2 (*)(double, Float2)>(&Mat3x2::Rotate)>("Mat3x2 Rotate(double, Float2 center = Float2(0, 0))"),
		    Function<static_cast<Mat3x2 (*)(double)>(&Mat3x2::ShearX)>("Mat3x2 ShearX(double)"),
		    Function<static_cast<Mat3x2 (*)(double)>(&Mat3x2::ShearY)>("Mat3x2 ShearY(double)"),
		    Function<static_cast<Mat3x2 (*)(double, double)>(&Mat3x2::Screen)>("Mat3x2 Screen(double, double)"),
		    Function<static_cast<Mat3x2 (*)(Float2)>(&Mat3x2::Screen)>("Mat3x2 Screen(Float2)"),
		    Namespace(""),
		};
		// The factories rely on the rows being applied in table order: they must fall between the
		// two Namespace rows to be reached as Mat3x2::Identity() and so on.
		Apply(engine, rows);
	}

	void BindTriangleIndex(asIScriptEngine* engine)
	{
		const ClassRows<ScriptTriangleIndex> triangleIndex{"TriangleIndex"};
		// Besides the zero and copy constructors there is a list constructor, whose pattern in
		// braces asks for three uint16 values, as in TriangleIndex t = {0, 1, 2}. Each value has
		// to fit 16 bits, so 65535 is the largest index.
		const Row rows[] = {
		    triangleIndex.property("uint16 i0", offsetof(ScriptTriangleIndex, i0)),
		    triangleIndex.property("uint16 i1", offsetof(ScriptTriangleIndex, i1)),
		    triangleIndex.property("uint16 i2", offsetof(ScriptTriangleIndex, i2)),

		    triangleIndex.zeroConstructor("void f()"),
		    triangleIndex.copyConstructor("void f(const TriangleIndex &in)"),
		    triangleIndex.fieldListConstructor<uint16, uint16, uint16>("void f(const uint16& in) {uint16, uint16, uint16}"),
		};
		Apply(engine, rows);
	}
}
