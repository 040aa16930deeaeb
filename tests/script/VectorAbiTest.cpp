// Registered vector members called from C++ through the script engine: the value that comes back has the bytes of
// the engine's own result, so the registered flags and calling conventions carry the values unchanged.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <angelscript.h>
#include "DeclarationChecks.hpp"
#include "script/script/CScript.hpp"
#include "zlv/PointVector.hpp"

namespace zlv::VectorAbiTests
{
	namespace
	{
		using namespace AngelScript;

		// Calls `declaration` of `type` on `self` with no arguments or one object argument, returns the result's bytes.
		template <class R, class T>
		R Call(asIScriptEngine* engine, const char* type, const char* declaration, T self, const void* argument = nullptr)
		{
			asITypeInfo* info = engine->GetTypeInfoByName(type);
			EXPECT_NE(info, nullptr) << type;
			asIScriptFunction* function = (info != nullptr) ? info->GetMethodByDecl(declaration) : nullptr;
			const auto setArgument = [argument](asIScriptContext* context) {
				if (argument != nullptr)
				{
					EXPECT_GE(context->SetArgObject(0, const_cast<void*>(argument)), 0);
				}
			};
			return test::DeclarationChecks::CallFound<R>(engine, function, declaration, &self, setArgument);
		}

		template <class T>
		bool SameBytes(const T& a, const T& b)
		{
			return (std::memcmp(&a, &b, sizeof(T)) == 0);
		}

		TEST(VectorAbi, ValuesComeBackWithTheEngineResultsBytes)
		{
			CScript script;
			script.init();
			asIScriptEngine* engine = script.getEngine();
			ASSERT_NE(engine, nullptr);

			const Vec2 v{3, -4};
			EXPECT_TRUE(SameBytes(Call<Vec2>(engine, "Vec2", "Vec2 normalized() const", v), v.normalized()));
			const Float2 f{3, -4};
			EXPECT_TRUE(SameBytes(Call<Float2>(engine, "Float2", "Float2 normalized() const", f), f.normalized()));
			const Point p{7, -9};
			EXPECT_TRUE(SameBytes(Call<Point>(engine, "Point", "Point yx() const", p), p.yx()));
			const Vec3 a{1, 2, 3};
			const Vec3 b{4, 5, 6};
			EXPECT_TRUE(SameBytes(Call<Vec3>(engine, "Vec3", "Vec3 normalized() const", a), a.normalized()));
			EXPECT_TRUE(SameBytes(Call<Vec3>(engine, "Vec3", "Vec3 cross(Vec3) const", a, &b), a.cross(b)));
			const Vec4 w{1, 2, 3, 4};
			EXPECT_TRUE(SameBytes(Call<Vec4>(engine, "Vec4", "Vec4 wzyx() const", w), w.wzyx()));
			EXPECT_TRUE(SameBytes(Call<Vec3>(engine, "Vec4", "Vec3 yzw() const", w), w.yzw()));
			const Float4 g{1, 2, 3, 4};
			EXPECT_TRUE(SameBytes(Call<Float4>(engine, "Float4", "Float4 normalized() const", g), g.normalized()));
			EXPECT_EQ(Call<double>(engine, "Vec3", "double lengthSq() const", a), a.lengthSq());
			EXPECT_EQ(Call<uint64>(engine, "Point", "size_t hash() const", p), p.hash());

			// Every group leaves the global namespace as the default.
			EXPECT_EQ(std::string(engine->GetDefaultNamespace()), "");
		}
	}
}
