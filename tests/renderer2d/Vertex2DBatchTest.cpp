/*
 * Drives Vertex2DBatch through requestBuffer, which hands out vertex and index write pointers plus
 * the base index for the new vertices. The batch reports to the recorder passed with each request
 * when it moves on to another batch. The tests follow that path from plain appends through array
 * growth, batch switches and refusal at the frame limit to reset. Each test builds its own batch
 * and recorder, so no state carries over.
 */
#include <gtest/gtest.h>
#include <vector>
#include "renderer/renderer2d/Vertex2DBatch.hpp"

namespace zlv
{
	namespace
	{
		// Keeps the announced batch numbers in order. Batch 0 is not announced, so an empty list
		// means no switch has happened yet.
		struct FakeRecorder
		{
			std::vector<uint32> uploads;
			void pushUploadBatch(const uint32 batch) { uploads.push_back(batch); }
		};
	}

	TEST(Vertex2DBatch, BaseIndicesFollowTheBatch)
	{
		Vertex2DBatch batch;
		FakeRecorder recorder;
		const auto a = batch.requestBuffer(4, 6, recorder);
		const auto b = batch.requestBuffer(8, 24, recorder);
		EXPECT_EQ(a.baseIndex, 0);
		// The base index counts the vertices already in the batch, not the indices: 4 here,
		// although 6 indices precede.
		EXPECT_EQ(b.baseIndex, 4);
		EXPECT_EQ(b.vertexPointer, a.vertexPointer + 4);
		EXPECT_EQ(b.indexPointer, a.indexPointer + 6);
		EXPECT_TRUE(recorder.uploads.empty());
		EXPECT_EQ(batch.batchInfo(0).vertexCount, 12);
		EXPECT_EQ(batch.batchInfo(0).indexCount, 30u);
	}

	TEST(Vertex2DBatch, ArraysGrowByDoubling)
	{
		struct Case
		{
			uint16 first;
			uint16 second;
			uint32 expected;
		};
		// 4096 + 1 needs one doubling, 20000 needs several within one request, and 4000 + 96 fills
		// 4096 exactly without growing.
		for (const Case c : {Case{4096, 1, 8192}, Case{20000, 0, 32768}, Case{4000, 96, 4096}})
		{
			Vertex2DBatch batch;
			FakeRecorder recorder;
			const auto p = batch.requestBuffer(c.first, 0, recorder);
			batch.requestBuffer(c.second, 0, recorder);
			EXPECT_EQ(batch.vertexArraySize(), c.expected) << c.first;
			ASSERT_NE(p.vertexPointer, nullptr);
		}
		Vertex2DBatch batch;
		FakeRecorder recorder;
		batch.requestBuffer(0, 0x8000, recorder);
		batch.requestBuffer(0, 1, recorder);
		EXPECT_EQ(batch.indexArraySize(), 0x10000u);
	}

	TEST(Vertex2DBatch, GrownArraysKeepTheirContentsAndStartZeroed)
	{
		Vertex2DBatch batch;
		FakeRecorder recorder;
		auto p = batch.requestBuffer(4096, 6, recorder);
		p.vertexPointer[4095].pos = {7, 8};
		p.indexPointer[5] = 42;
		// Brings the totals to 4106 vertices and 32774 indices, so both arrays grow. The earlier
		// contents are then read through batchSpan, because p was obtained before the growth.
		const auto q = batch.requestBuffer(10, 0x8000, recorder);
		const auto span = batch.batchSpan(0);
		EXPECT_EQ(span.vertices[4095].pos, (Float2{7, 8}));
		EXPECT_EQ(span.indices[5], 42);
		EXPECT_EQ(q.vertexPointer[9].pos, (Float2{0, 0}));
	}

	TEST(Vertex2DBatch, SwitchesBatchAt65536Vertices)
	{
		Vertex2DBatch batch;
		FakeRecorder recorder;
		batch.requestBuffer(65535, 0, recorder); // exactly full: fits
		EXPECT_TRUE(recorder.uploads.empty());
		// One more vertex would make 65536, so batch 1 opens and its base index restarts at 0.
		const auto p = batch.requestBuffer(1, 3, recorder);
		EXPECT_EQ(recorder.uploads, (std::vector<uint32>{1}));
		EXPECT_EQ(p.baseIndex, 0);
		EXPECT_EQ(batch.batchCount(), 2u);
		EXPECT_EQ(batch.batchSpan(1).vertexCount, 1u);
		// Batches lie back to back in one shared array; only the indexing restarts.
		EXPECT_EQ(batch.batchSpan(1).vertices, batch.batchSpan(0).vertices + 65535);
		EXPECT_EQ(batch.batchSpan(1).indices, batch.batchSpan(0).indices);
	}

	TEST(Vertex2DBatch, SwitchesBatchAtTheIndexLimit)
	{
		Vertex2DBatch batch;
		FakeRecorder recorder;
		for (int k = 0; k < 4; ++k)
		{
			batch.requestBuffer(3, 0xFFFF, recorder);
		}
		EXPECT_TRUE(recorder.uploads.empty()); // 4 * 65535 = 262140 <= 262144
		// 262140 + 6 = 262146 passes the index limit, while the vertices number only 15.
		batch.requestBuffer(3, 6, recorder);
		EXPECT_EQ(recorder.uploads, (std::vector<uint32>{1}));
	}

	TEST(Vertex2DBatch, RefusesBeyondTheFrameLimit)
	{
		// Indices reach the frame limit first here (2 bytes each, so the test stays small).
		Vertex2DBatch batch;
		FakeRecorder recorder;
		uint32 granted = 0;
		for (int k = 0; k < 65; ++k)
		{
			// A null vertex pointer signals refusal, which the 65th request meets.
			if (batch.requestBuffer(3, 0xFFFF, recorder).vertexPointer)
			{
				granted += 0xFFFF;
			}
		}
		EXPECT_EQ(granted, 64u * 0xFFFFu);
		EXPECT_LE(granted, Vertex2DBatch::MaxFrameIndices);
		EXPECT_EQ(batch.indexWritePos(), granted);
		// The refused request must advance neither write position.
		EXPECT_EQ(batch.vertexWritePos(), 64u * 3u);
		const auto refused = batch.requestBuffer(3, 0xFFFF, recorder);
		EXPECT_EQ(refused.vertexPointer, nullptr);
		EXPECT_EQ(refused.indexPointer, nullptr);
		// Small requests still fit behind.
		EXPECT_NE(batch.requestBuffer(4, 6, recorder).vertexPointer, nullptr);
	}

	TEST(Vertex2DBatch, ResetKeepsCapacity)
	{
		Vertex2DBatch batch;
		FakeRecorder recorder;
		batch.requestBuffer(65535, 6, recorder);
		// Opens a second batch, so reset has both a batch count and a grown array to deal with.
		batch.requestBuffer(10000, 6, recorder);
		const uint32 size = batch.vertexArraySize();
		batch.reset();
		EXPECT_EQ(batch.batchCount(), 1u);
		EXPECT_EQ(batch.vertexWritePos(), 0u);
		EXPECT_EQ(batch.indexWritePos(), 0u);
		EXPECT_EQ(batch.vertexArraySize(), size);
		EXPECT_EQ(batch.requestBuffer(4, 6, recorder).baseIndex, 0);
	}
}
