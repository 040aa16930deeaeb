// The 2D command recorder on its own: seed commands, change detection, merging, and what commit writes.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>
#include "renderer/renderer2d/Renderer2DRecorder.hpp"
#include "renderer/renderer2d/Vertex2DBatch.hpp"

namespace zlv
{
	namespace
	{
		using Kind = Renderer2DCommandKind;

		// The commands recorded after the 46 seed commands of the frame.
		[[nodiscard]] std::vector<Renderer2DCommand> Recorded(const Renderer2DRecorder& recorder)
		{
			const auto& list = recorder.getCommandList();
			// The seeds are skipped by count, not by kind, so the list must already hold at least
			// SeedCommandCount commands. The result is a copy and stays valid while recording goes
			// on.
			return {list.begin() + Renderer2DRecorder::SeedCommandCount, list.end()};
		}

		[[nodiscard]] Renderer2DCommand C(const Kind kind, const uint32 index)
		{
			return Renderer2DCommand{kind, index};
		}
	}

	TEST(Renderer2DRecorder, ResetSeedsEveryStateKindWithIndexZero)
	{
		Renderer2DRecorder recorder;
		const auto& list = recorder.getCommandList();
		ASSERT_EQ(list.size(), Renderer2DRecorder::SeedCommandCount);
		std::vector<uint32> kinds;
		for (const auto& command : list)
		{
			EXPECT_EQ(command.index, 0u);
			kinds.push_back(static_cast<uint32>(command.kind));
		}
		// Kinds 0, 3, 4 and 33 get no seed command: 2 + 28 + 16 kinds make the 46 seeds. The
		// vectors are compared in order, so a seed in another place fails too.
		std::vector<uint32> expected{1, 2};
		for (uint32 k = 5; k <= 32; ++k)
		{
			expected.push_back(k);
		}
		for (uint32 k = 34; k <= 49; ++k)
		{
			expected.push_back(k);
		}
		EXPECT_EQ(kinds, expected);

		// The seed values the flush applies first.
		EXPECT_EQ(recorder.getColorMul(0), (Float4{1, 1, 1, 1}));
		EXPECT_EQ(recorder.getBlendState(0), BlendState::Default2D());
		EXPECT_EQ(recorder.getRasterizerState(0), RasterizerState::FromPredefined(2));
		EXPECT_EQ(recorder.getPSSamplerState(3, 0), SamplerState::FromPredefined(7));
		EXPECT_EQ(recorder.getSDFParameters(0)[0], (Float4{0.5f, 0.5f, 0, 0}));
		EXPECT_EQ(recorder.getSDFParameters(0)[2], (Float4{0, 0, 0, 0.5f}));
		EXPECT_FALSE(recorder.getViewport(0).has_value());
		EXPECT_EQ(recorder.getVS(0), Renderer2DRecorder::NoneID);
		EXPECT_EQ(recorder.getPSTexture(7, 0), Renderer2DRecorder::NoneID);
		EXPECT_EQ(recorder.getMaxScaling(), 1.0f);
	}

	TEST(Renderer2DRecorder, ChangeUndoneBeforeTheNextDrawRecordsNothing)
	{
		// Each setter's value is changed and set back before a draw: nothing but the draw is recorded.
		Renderer2DRecorder recorder;
		recorder.setColorMul(Float4{0.5f, 0.5f, 0.5f, 1});
		recorder.setColorMul(Float4{1, 1, 1, 1});
		recorder.setViewport(Rect{1, 2, 3, 4});
		recorder.setViewport(none);
		// Unlike the viewport, which goes back to none, the scissor rectangle is seeded with
		// zeros, so setting zeros again restores it.
		recorder.setScissorRect(Rect{5, 5, 5, 5});
		recorder.setScissorRect(Rect{0, 0, 0, 0});
		recorder.setBlendState(BlendState::Default3D());
		recorder.setBlendState(BlendState::Default2D());
		recorder.setSamplerState(ShaderStage::Pixel, 2, SamplerState::FromPredefined(0));
		recorder.setSamplerState(ShaderStage::Pixel, 2, SamplerState::FromPredefined(7));
		recorder.setLocalTransform(Mat3x2::Translate(10, 0));
		recorder.setLocalTransform(Mat3x2::Identity());
		recorder.setVS(uint64{5});
		recorder.setVS(Renderer2DRecorder::NoneID);
		// These two calls set what the recorder already holds, so they cover a call without effect
		// rather than a change and its undoing.
		recorder.setRenderTarget(none);
		recorder.clearPSTexture(0);
		// The result is a bit mask of pending changes. Zero means that each value set back also
		// took its bit back.
		EXPECT_EQ(recorder.getChanges(), 0u);
		recorder.pushDraw(6);
		recorder.commit();
		EXPECT_EQ(Recorded(recorder), (std::vector{C(Kind::Draw, 0)}));
		EXPECT_EQ(recorder.getDraw(0), 6u);
	}

	TEST(Renderer2DRecorder, GettersSeeAChangeNoDrawHasRecorded)
	{
		Renderer2DRecorder recorder;
		const Float4 c{0.25f, 0.5f, 0.75f, 1};
		recorder.setColorMul(c);
		recorder.setViewport(Rect{100, 50, 200, 100});
		// Without an index the getters give the current value, pending or not; with an index they
		// give a recorded one.
		EXPECT_EQ(recorder.getColorMul(), c);
		EXPECT_EQ(recorder.getViewport(), (Optional<Rect>{Rect{100, 50, 200, 100}}));
		EXPECT_EQ(recorder.getCommandList().size(), Renderer2DRecorder::SeedCommandCount);
	}

	TEST(Renderer2DRecorder, DrawsWithoutChangesMergeIntoOne)
	{
		Renderer2DRecorder recorder;
		recorder.pushDraw(6);
		recorder.pushDraw(6);
		recorder.pushDraw(24);
		recorder.commit();
		// No state changed between the pushes, so their counts add up under one Draw command: 6 +
		// 6 + 24 = 36.
		EXPECT_EQ(Recorded(recorder), (std::vector{C(Kind::Draw, 0)}));
		EXPECT_EQ(recorder.getDraw(0), 36u);
	}

	TEST(Renderer2DRecorder, ChangesAreRecordedBeforeTheDrawThatUsesThemInKindOrder)
	{
		Renderer2DRecorder recorder;
		recorder.pushDraw(6);
		// Set in reverse kind order; recorded in increasing order after the first draw.
		recorder.clearVSTexture(1);
		recorder.setPS(uint64{7});
		recorder.setViewport(Rect{0, 0, 10, 10});
		recorder.setColorAdd(Float4{0.1f, 0, 0, 0});
		recorder.pushDraw(3);
		recorder.commit();
		// State indices start at 1 because the seeds took index 0, while Draw has no seed and
		// starts at 0. The first draw must be closed before the new state goes in, or it would run
		// with the later viewport and shader.
		EXPECT_EQ(Recorded(recorder), (std::vector{C(Kind::Draw, 0), C(Kind::ColorAdd, 1), C(Kind::Viewport, 1),
		                                           C(Kind::PS, 1), C(Kind::Draw, 1)}));
		EXPECT_EQ(recorder.getPS(1), 7u);
		EXPECT_EQ(recorder.getDraw(1), 3u);
		// The texture clear of a slot that was already none is no change.
		EXPECT_EQ(recorder.getVSTexture(1), Renderer2DRecorder::NoneID);
	}

	// NaN compares unequal to itself, so a colour holding one cannot match the colour before it.
	// Setting it twice gives ColorAdd 1 and 2, and the two draws stay apart instead of merging
	// into 6.
	TEST(Renderer2DRecorder, NaNValuesAlwaysRecord)
	{
		Renderer2DRecorder recorder;
		const float nan = std::numeric_limits<float>::quiet_NaN();
		recorder.setColorAdd(Float4{nan, 0, 0, 0});
		recorder.pushDraw(3);
		recorder.setColorAdd(Float4{nan, 0, 0, 0});
		recorder.pushDraw(3);
		recorder.commit();
		EXPECT_EQ(Recorded(recorder), (std::vector{C(Kind::ColorAdd, 1), C(Kind::Draw, 0), C(Kind::ColorAdd, 2),
		                                           C(Kind::Draw, 1)}));
	}

	TEST(Renderer2DRecorder, VertexlessDrawSeparatesTheDrawsAroundIt)
	{
		Renderer2DRecorder recorder;
		recorder.pushDraw(6);
		recorder.pushDrawVertexless(3);
		recorder.pushDraw(6);
		recorder.commit();
		// Each draw kind counts its own indices, so the vertexless draw is number 0 between Draw 0
		// and Draw 1.
		EXPECT_EQ(Recorded(recorder),
		          (std::vector{C(Kind::Draw, 0), C(Kind::DrawVertexless, 0), C(Kind::Draw, 1)}));
		EXPECT_EQ(recorder.getDrawVertexless(0), 3u);
	}

	TEST(Renderer2DRecorder, EachConstantsPushGetsItsOwnCommandAndCopy)
	{
		Renderer2DRecorder recorder;
		const ConstantBufferCore buffer{32};
		Float4 data[2]{{1, 2, 3, 4}, {5, 6, 7, 8}};
		recorder.pushConstants(ShaderStage::Pixel, 1, buffer, data, 2);
		// Overwriting the caller's array between the pushes shows that the first push copied its
		// data: command 0 must still read 1, 2, 3, 4.
		data[0] = Float4{9, 9, 9, 9};
		recorder.pushConstants(ShaderStage::Vertex, 2, buffer, data, 1);
		recorder.pushDraw(3);
		recorder.commit();
		EXPECT_EQ(Recorded(recorder), (std::vector{C(Kind::Constants, 0), C(Kind::Constants, 1), C(Kind::Draw, 0)}));
		EXPECT_EQ(recorder.getConstants(0).stage, ShaderStage::Pixel);
		EXPECT_EQ(recorder.getConstants(0).slot, 1u);
		EXPECT_EQ(recorder.getConstants(0).vectorCount, 2u);
		EXPECT_EQ(recorder.getConstantsData(0)[0], (Float4{1, 2, 3, 4}));
		EXPECT_EQ(recorder.getConstantsData(0)[1], (Float4{5, 6, 7, 8}));
		// The pushes share one store and first is an offset in vectors: the first push took 2, so
		// the second begins at 2.
		EXPECT_EQ(recorder.getConstants(1).first, 2u);
		EXPECT_EQ(recorder.getConstantsData(1)[0], (Float4{9, 9, 9, 9}));
	}

	TEST(Renderer2DRecorder, TransformsCombineLocalFirstAndGiveTheMaxScaling)
	{
		struct Case
		{
			Mat3x2 local;
			Mat3x2 camera;
			float scaling;
		};
		// Scalings multiply, 2 * 1.5 = 3, while rotation and translation keep lengths and give 1.
		// The tolerance covers the rounding of sine and cosine.
		for (const Case& c : {Case{Mat3x2::Scale(2), Mat3x2::Identity(), 2.0f},
		                      Case{Mat3x2::Rotate(0.7), Mat3x2::Identity(), 1.0f},
		                      Case{Mat3x2::Scale(2), Mat3x2::Scale(1.5), 3.0f},
		                      Case{Mat3x2::Translate(5, 6), Mat3x2::Identity(), 1.0f}})
		{
			Renderer2DRecorder recorder;
			recorder.setLocalTransform(c.local);
			recorder.setCameraTransform(c.camera);
			EXPECT_NEAR(recorder.getMaxScaling(), c.scaling, 1e-5f);
			EXPECT_EQ(recorder.getCombinedTransform(), c.local * c.camera);
			EXPECT_EQ(recorder.getLocalTransform(), c.local);
		}

		// A translated local under a scaling camera: the point (1, 0) moves first, then scales.
		Renderer2DRecorder recorder;
		recorder.setLocalTransform(Mat3x2::Translate(10, 0));
		recorder.setCameraTransform(Mat3x2::Scale(2));
		recorder.pushDraw(3);
		recorder.commit();
		// Two setters give one command, since the product of both matrices is recorded, not each
		// matrix by itself.
		EXPECT_EQ(Recorded(recorder), (std::vector{C(Kind::Transform, 1), C(Kind::Draw, 0)}));
		const Mat3x2& m = recorder.getCombinedTransform(1);
		// With y = 0, the new x is x * _11 + _31. Local first gives (1 + 10) * 2 = 22; the other
		// order would give 1 * 2 + 10 = 12.
		EXPECT_FLOAT_EQ(1 * m._11 + m._31, 22.0f);
	}

	TEST(Renderer2DRecorder, ResetKeepsTheLastStateAndDropsShadersTexturesAndConstants)
	{
		Renderer2DRecorder recorder;
		recorder.setColorMul(Float4{0.5f, 0.5f, 0.5f, 1});
		recorder.setViewport(Rect{1, 2, 3, 4});
		recorder.setVS(uint64{3});
		recorder.setLocalTransform(Mat3x2::Scale(2));
		const ConstantBufferCore buffer{16};
		const Float4 value{1, 1, 1, 1};
		recorder.pushConstants(ShaderStage::Pixel, 1, buffer, &value, 1);
		recorder.pushDraw(6);
		recorder.commit();
		// The last colour, viewport and transform become the seeds of the next frame, so index 0
		// below gives them and not the defaults of a new recorder.
		recorder.reset();

		EXPECT_EQ(recorder.getCommandList().size(), Renderer2DRecorder::SeedCommandCount);
		EXPECT_EQ(recorder.getColorMul(0), (Float4{0.5f, 0.5f, 0.5f, 1}));
		EXPECT_EQ(recorder.getViewport(0), (Optional<Rect>{Rect{1, 2, 3, 4}}));
		EXPECT_EQ(recorder.getCombinedTransform(0), Mat3x2::Scale(2));
		EXPECT_EQ(recorder.getVS(), Renderer2DRecorder::NoneID);
		EXPECT_EQ(recorder.getLocalTransform(), Mat3x2::Scale(2));
		EXPECT_EQ(recorder.getMaxScaling(), 2.0f);
		EXPECT_EQ(recorder.getChanges(), 0u);

		// The same value set again in the new frame is no change; the old one is.
		recorder.setColorMul(Float4{0.5f, 0.5f, 0.5f, 1});
		recorder.setVS(uint64{3});
		// Only setVS leaves a bit, bit 30: reset put the shader back to NoneID, so 3 differs
		// again. The colour equals its new seed and leaves its own bit clear.
		EXPECT_EQ(recorder.getChanges(), uint64{1} << 30);
	}

	TEST(Renderer2DRecorder, BatchSwitchCommitsTheDrawsOfTheBatchBefore)
	{
		// The batch asks the recorder to switch; the draws before the switch stay with batch 0.
		Renderer2DRecorder recorder;
		Vertex2DBatch batch;
		(void)batch.requestBuffer(60000, 6, recorder);
		recorder.pushDraw(6);
		// 60000 + 6000 is 66000, more than the 65536 values of a 16-bit index, so one batch cannot
		// hold both requests and the answer counts from 0 again.
		const auto answer = batch.requestBuffer(6000, 6, recorder);
		recorder.pushDraw(6);
		recorder.commit();
		EXPECT_EQ(answer.baseIndex, 0);
		// The pending draw has to be closed before UploadBatch 1 is written. If both pushes
		// merged, the first 6 would be drawn from the wrong batch.
		EXPECT_EQ(Recorded(recorder), (std::vector{C(Kind::Draw, 0), C(Kind::UploadBatch, 1), C(Kind::Draw, 1)}));
	}
}
