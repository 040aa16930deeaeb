/*
 * Checks that the packed render states of the library keep an exact bit and byte layout. Literal
 * values pin the blend, rasterizer and depth-stencil words, and field getters are read back from
 * the same objects, so a field that moves shows up on both sides. The predefined rasterizers and
 * samplers run as parameter tables, one row per index. Indices outside those tables have their own
 * tests, because a fixed fallback state is expected for them.
 */
#include <gtest/gtest.h>
#include <cstring>
#include "zlv/BlendState.hpp"
#include "zlv/DepthStencilState.hpp"
#include "zlv/RasterizerState.hpp"
#include "zlv/SamplerState.hpp"

namespace
{
	using namespace zlv;

	TEST(BlendState, TheTwoDefaultsDecodeAsTheirFields)
	{
		const BlendState blend = BlendState::Default2D();
		// The getters below can be traced in the literal: 0x2F >> 3 is 5 (src), 0x26 & 31 is 6
		// (dst), 0x26 >> 5 is 1 (op), 0x0E >> 3 is 1 (srcAlpha), 0x22 & 31 is 2 (dstAlpha) and
		// 0x22 >> 5 is 1 (opAlpha).
		EXPECT_EQ(blend.asValue(), 0x220E262Fu);
		EXPECT_TRUE(blend.enable());
		EXPECT_TRUE(blend.writeR() && blend.writeG() && blend.writeB() && blend.writeA());
		EXPECT_EQ(blend.src(), 5u);
		EXPECT_EQ(blend.dst(), 6u);
		EXPECT_EQ(blend.op(), 1u);
		EXPECT_EQ(blend.srcAlpha(), 1u);
		EXPECT_EQ(blend.dstAlpha(), 2u);
		EXPECT_EQ(blend.opAlpha(), 1u);
		EXPECT_FALSE(blend.alphaToCoverageEnable());
		// Differs from the 2D word in the lowest bit alone, so factors and operations are the same
		// in both defaults.
		EXPECT_EQ(BlendState::Default3D().asValue(), 0x220E262Eu);
	}

	TEST(BlendState, FieldConstructorPacksTheLayout)
	{
		// Leaves out the trailing flags; equality with Default2D holds only if they default to no
		// alpha-to-coverage and all four channels written.
		const BlendState packed{true, Blend::SrcAlpha, Blend::InvSrcAlpha, BlendOp::Add, Blend::Zero, Blend::One, BlendOp::Add};
		EXPECT_EQ(packed, BlendState::Default2D());
		// The last five flags are alpha-to-coverage, then R, G, B and A. Max (5) and Min (4)
		// differ, so swapping the colour and alpha operations would be noticed.
		const BlendState noAlpha{false, Blend::One, Blend::Zero, BlendOp::Max, Blend::One, Blend::Zero, BlendOp::Min,
		                         true, true, false, true, false};
		EXPECT_FALSE(noAlpha.enable());
		EXPECT_TRUE(noAlpha.alphaToCoverageEnable());
		EXPECT_FALSE(noAlpha.writeG());
		EXPECT_FALSE(noAlpha.writeA());
		EXPECT_EQ(noAlpha.op(), 5u);
		EXPECT_EQ(noAlpha.opAlpha(), 4u);
	}

	// One row per predefined index. The packed byte equals fill + 4 * cull, plus 16 for scissor
	// and 64 for antialiased lines: row 13 is 3 + 4 + 16 + 64 = 87.
	struct RasterizerRow
	{
		int32 index;
		uint8 packed;
		uint32 fill;
		uint32 cull;
		bool scissor;
		bool antialiased;
	};

	class PredefinedRasterizer : public testing::TestWithParam<RasterizerRow>
	{
	};

	TEST_P(PredefinedRasterizer, PackedByteAndFields)
	{
		const RasterizerRow& row = GetParam();
		const RasterizerState state = RasterizerState::FromPredefined(row.index);
		EXPECT_EQ(state.flags, row.packed);
		EXPECT_EQ(state.fillMode(), row.fill);
		EXPECT_EQ(state.cullMode(), row.cull);
		EXPECT_EQ(state.scissorEnable(), row.scissor);
		EXPECT_EQ(state.antialiasedLine(), row.antialiased);
		EXPECT_EQ(state.depthBias, 0);
		// With a depth bias of 0 the upper half of the 64-bit value is empty, so the value equals
		// the flag byte.
		EXPECT_EQ(state.asValue(), uint64{row.packed});
	}

	INSTANTIATE_TEST_SUITE_P(Table, PredefinedRasterizer,
	                         testing::Values(RasterizerRow{0, 15, 3, 3, false, false}, RasterizerRow{1, 11, 3, 2, false, false},
	                                         RasterizerRow{2, 7, 3, 1, false, false}, RasterizerRow{3, 14, 2, 3, false, false},
	                                         RasterizerRow{4, 10, 2, 2, false, false}, RasterizerRow{5, 6, 2, 1, false, false},
	                                         RasterizerRow{6, 71, 3, 1, false, true}, RasterizerRow{7, 31, 3, 3, true, false},
	                                         RasterizerRow{8, 27, 3, 2, true, false}, RasterizerRow{9, 23, 3, 1, true, false},
	                                         RasterizerRow{10, 30, 2, 3, true, false}, RasterizerRow{11, 26, 2, 2, true, false},
	                                         RasterizerRow{12, 22, 2, 1, true, false}, RasterizerRow{13, 87, 3, 1, true, true}));

	TEST(RasterizerState, AnIndexOutsideTheTableNeverReadsPastIt)
	{
		// 7 is the byte of row 2, the fallback for indices just past the end, negative and very
		// large.
		EXPECT_EQ(RasterizerState::FromPredefined(14).flags, 7);
		EXPECT_EQ(RasterizerState::FromPredefined(-1).flags, 7);
		EXPECT_EQ(RasterizerState::FromPredefined(1 << 30).flags, 7);
	}

	TEST(RasterizerState, DepthBiasLivesInTheHighBytes)
	{
		const RasterizerState state{FillMode::Solid, CullMode::None, false, false, -2};
		// The bias of -2 is stored as its 32-bit pattern 0xFFFFFFFE in the upper half. It must not
		// disturb the flags, which stay 7 (fill 3 + 4 * cull 1).
		EXPECT_EQ(state.asValue(), (uint64{0xFFFFFFFEu} << 32) | 7u);
	}

	TEST(DepthStencilState, PackedBytes)
	{
		EXPECT_EQ(DepthStencilState::Default2D().asValue(), 0x00080000u);
		EXPECT_EQ(DepthStencilState::Default3D().asValue(), 0x00070101u);
		// Shows that depthFunc is the third byte from the bottom: 0x00040001 >> 16 is 4.
		EXPECT_EQ(DepthStencilState::FromValue(0x00040001u).depthFunc, 4);
	}

	// The twelve indices follow a grid: index / 3 is the address mode, and index % 3 picks
	// nearest, linear, or linear with anisotropy 4. Index 8 thus gives address 2, linear, 4.
	struct SamplerRow
	{
		int32 index;
		uint32 address;
		bool linear;
		uint8 anisotropy;
	};

	class PredefinedSampler : public testing::TestWithParam<SamplerRow>
	{
	};

	TEST_P(PredefinedSampler, AddressFilterAndAnisotropy)
	{
		const SamplerRow& row = GetParam();
		const SamplerState s = SamplerState::FromPredefined(row.index);
		EXPECT_EQ(s.addressU(), row.address);
		EXPECT_EQ(s.addressV(), row.address);
		EXPECT_EQ(s.addressW(), row.address);
		EXPECT_EQ(s.minLinear(), row.linear);
		EXPECT_EQ(s.magLinear(), row.linear);
		EXPECT_EQ(s.mipLinear(), row.linear);
		EXPECT_EQ(s.maxAnisotropy, row.anisotropy);
		EXPECT_EQ(s.lodBias, 0.0f);
		EXPECT_EQ(s.borderColor, (Float4{0, 0, 0, 0}));
	}

	INSTANTIATE_TEST_SUITE_P(Table, PredefinedSampler,
	                         testing::Values(SamplerRow{0, 0, false, 1}, SamplerRow{1, 0, true, 1}, SamplerRow{2, 0, true, 4},
	                                         SamplerRow{3, 1, false, 1}, SamplerRow{4, 1, true, 1}, SamplerRow{5, 1, true, 4},
	                                         SamplerRow{6, 2, false, 1}, SamplerRow{7, 2, true, 1}, SamplerRow{8, 2, true, 4},
	                                         SamplerRow{9, 3, false, 1}, SamplerRow{10, 3, true, 1}, SamplerRow{11, 3, true, 4}));

	TEST(SamplerState, ByteLayoutAndOutOfRangeIndex)
	{
		const SamplerState s = SamplerState::FromPredefined(7);
		uint8 bytes[24];
		std::memcpy(bytes, &s, sizeof(bytes));
		// Sampler 7 has address 2 on each axis, one nibble per axis: U and V fill the first byte,
		// W the low nibble of the second. The 7 above W is the three linear filter bits together.
		// The third byte is the anisotropy.
		EXPECT_EQ(bytes[0], 0x22);
		EXPECT_EQ(bytes[1], 0x72);
		EXPECT_EQ(bytes[2], 1);
		EXPECT_EQ(bytes[3], 0);
		EXPECT_EQ(SamplerState::FromPredefined(12), SamplerState::FromPredefined(7));
		EXPECT_EQ(SamplerState::FromPredefined(-3), SamplerState::FromPredefined(7));
	}

	TEST(SamplerState, BorderColourAloneMakesADifferentState)
	{
		SamplerState a = SamplerState::FromPredefined(9);
		SamplerState b = a;
		// The border colour lies outside the packed bytes checked above, so both comparison and
		// hash have to include it; otherwise a cache keyed on the state would mix up these two
		// samplers.
		b.borderColor = Float4{1, 0, 0, 1};
		EXPECT_FALSE(a == b);
		EXPECT_NE(a.hash(), b.hash());
	}
}
