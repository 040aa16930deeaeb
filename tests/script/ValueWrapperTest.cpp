// The wrapper families shared by the value types, called from C++ the way the script engine calls them.
#include <gtest/gtest.h>
#include <cstring>
#include <limits>
#include "script/bindings/Wrappers.hpp"
#include "zlv/PointVector.hpp"

namespace zlv::ValueWrapperTests
{
	namespace
	{
		using namespace ScriptBinding;

		TEST(ValueWrappers, ZeroConstructorClearsEveryByte)
		{
			alignas(Vec4) unsigned char memory[sizeof(Vec4)];
			std::memset(memory, 0xA5, sizeof(memory));
			ZeroConstruct<Vec4>(memory);
			for (const unsigned char byte : memory)
			{
				EXPECT_EQ(byte, 0);
			}
		}

		TEST(ValueWrappers, FieldListReadsUnalignedValuesInOrder)
		{
			// One byte of offset puts the doubles off their alignment, as list buffers may.
			unsigned char buffer[1 + 3 * sizeof(double)];
			const double values[3] = {1.5, -2.25, 1e300};
			std::memcpy(buffer + 1, values, sizeof(values));
			alignas(Vec3) unsigned char memory[sizeof(Vec3)];
			FieldList<Vec3, double, double, double>::Call(buffer + 1, memory);
			Vec3 v;
			std::memcpy(&v, memory, sizeof(v));
			EXPECT_EQ(v, Vec3(1.5, -2.25, 1e300));
		}

		TEST(ValueWrappers, RepeatListCopiesCountAndElements)
		{
			unsigned char buffer[4 + 2 * sizeof(Vec2)];
			const uint32 count = 2;
			const Vec2 points[2] = {Vec2{1, 2}, Vec2{3, 4}};
			std::memcpy(buffer, &count, 4);
			std::memcpy(buffer + 4, points, sizeof(points));
			const Array<Vec2> elements = RepeatListElements<Vec2>(buffer);
			ASSERT_EQ(elements.size(), 2u);
			EXPECT_EQ(elements[0], points[0]);
			EXPECT_EQ(elements[1], points[1]);

			const uint32 none = 0;
			std::memcpy(buffer, &none, 4);
			EXPECT_TRUE(RepeatListElements<Vec2>(buffer).empty());
		}

		TEST(ValueWrappers, HashTreatsNegativeZeroAsZero)
		{
			const Vec2 positive{0.0, 1.0};
			const Vec2 negative{-0.0, 1.0};
			EXPECT_EQ((HashZeroAsPositive<Vec2, double>(&positive)), (HashZeroAsPositive<Vec2, double>(&negative)));
			// Otherwise the bytes as stored: the engine's own hash of a value without -0.
			EXPECT_EQ((HashZeroAsPositive<Vec2, double>(&positive)), positive.hash());
			const Float2 f{3.0f, -0.0f};
			EXPECT_EQ((HashZeroAsPositive<Float2, float>(&f)), Float2(3.0f, 0.0f).hash());
			const Vec2 other{0.0, 2.0};
			EXPECT_NE((HashZeroAsPositive<Vec2, double>(&positive)), (HashZeroAsPositive<Vec2, double>(&other)));
		}

		TEST(ValueWrappers, ReversedMultiplicationMatchesTheOperator)
		{
			const Point p{1, 2};
			EXPECT_EQ((MulReversed<Point, double>(0.5, &p)), Vec2(0.5, 1));
			EXPECT_EQ((MulReversed<Point, int32>(2, &p)), Point(2, 4));
			const Vec2 v{3, 0};
			EXPECT_EQ((MulReversed<Vec2, double>(0.1, &v)), v * 0.1);
		}

		TEST(ValueWrappers, CheckedDivisionWithoutAScriptGivesZero)
		{
			EXPECT_EQ(CheckedDivide(7, 2), 3);
			EXPECT_EQ(CheckedDivide(-7, 2), -3);
			EXPECT_EQ(CheckedDivide(7, 0), 0);
			EXPECT_EQ(CheckedDivide(std::numeric_limits<int32>::min(), -1), 0);
			EXPECT_EQ(CheckedDivide(std::numeric_limits<int32>::min(), 1), std::numeric_limits<int32>::min());
		}

		// An object with a reading that counts itself and members that return the object, as engine shapes' draw
		// members do.
		struct Tally
		{
			int64 value = 0;
			mutable int64 reads = 0;

			Tally& add(const int64 n) noexcept
			{
				value += n;
				return *this;
			}

			const Tally& draw() const
			{
				++reads;
				return *this;
			}
		};

		// The entry the script engine would call: the object comes last.
		template <class R, class... A>
		auto EntryOf(const asSFuncPtr& entry)
		{
			return reinterpret_cast<R (*)(A...)>(entry.ptr.f.func);
		}

		TEST(ValueWrappers, AlignedMembersReturnTheScriptsOwnObject)
		{
			// Four bytes in, as a script frame may place it: every call runs on an aligned copy.
			alignas(8) unsigned char frame[4 + sizeof(Tally)];
			Tally* const self = reinterpret_cast<Tally*>(frame + 4);
			const Tally fresh;
			std::memcpy(frame + 4, static_cast<const void*>(&fresh), sizeof(Tally));

			Tally& added = EntryOf<Tally&, int64, Tally*>(AlignedMethod<&Tally::add>())(5, self);
			EXPECT_EQ(&added, self);
			const Tally& drawn = EntryOf<const Tally&, Tally*>(AlignedMethod<&Tally::draw>())(self);
			EXPECT_EQ(&drawn, self);
			const Tally& chosen = EntryOf<const Tally&, const Tally*>(
			    AlignedSignatureMethod<const Tally& (Tally::*)() const, &Tally::draw>())(self);
			EXPECT_EQ(&chosen, self);

			Tally state;
			std::memcpy(static_cast<void*>(&state), frame + 4, sizeof(Tally));
			EXPECT_EQ(state.value, 5);
			// The one form writes a const member's state back, the other leaves the object untouched.
			EXPECT_EQ(state.reads, 1);
		}
	}
}
