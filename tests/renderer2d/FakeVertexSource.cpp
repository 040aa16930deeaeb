/*
 * Hands builders room from growing arrays. Each call logs its request, then appends
 * sentinel-filled vertices and indices and returns pointers into them, so a test can read back
 * what a builder wrote and what it left alone. A refused call is logged but adds no room or start
 * offsets.
 */
#include "FakeVertexSource.hpp"

namespace zlv::test
{
	FakeVertexSource::FakeVertexSource()
	{
		// Room for the largest request without reallocation, so earlier pointers stay valid.
		vertices.reserve(1 << 17);
		indices.reserve(1 << 18);
	}

	void FakeVertexSource::clear()
	{
		requests.clear();
		vertices.clear();
		indices.clear();
		vertexStarts.clear();
		indexStarts.clear();
	}

	Vertex2DBufferPointer FakeVertexSource::operator()(const uint16 vertexCount, const uint16 indexCount)
	{
		requests.push_back({vertexCount, indexCount});
		if (refuse)
		{
			return {};
		}
		const Vertex2D blank{
		    {Unwritten, Unwritten}, {Unwritten, Unwritten}, {Unwritten, Unwritten, Unwritten, Unwritten}};
		const size_t v = vertices.size();
		const size_t i = indices.size();
		vertexStarts.push_back(v);
		indexStarts.push_back(i);
		vertices.resize(v + vertexCount, blank);
		indices.resize(i + indexCount, 0xDEAD);
		// The base counts earlier vertices too: with baseIndex 100 and 4 vertices stored, the next
		// request starts at 104.
		const uint16 base = static_cast<uint16>(baseIndex + v);
		return {vertices.data() + v, indices.data() + i, base};
	}

	std::span<const Vertex2D> FakeVertexSource::written() const noexcept
	{
		return {vertices.data(), vertices.size()};
	}

	std::vector<int32> FakeVertexSource::localIndices() const
	{
		std::vector<int32> result;
		for (const uint16 i : indices)
		{
			result.push_back(static_cast<int32>(i) - baseIndex);
		}
		return result;
	}
}
