#pragma once
#include "zlv/ConstantBuffer.hpp"

namespace zlv
{
	// A std140 uniform buffer of a fixed size, created at the first upload or binding.
	class ConstantBufferDetail_GL4 final : public IConstantBufferDetail
	{
	public:
		explicit ConstantBufferDetail_GL4(size_t size) noexcept : m_size{size} {}
		~ConstantBufferDetail_GL4() override;

		bool update(const void* data, size_t size) override;

		// The uniform-buffer name, created on first use.
		[[nodiscard]] uint32 getHandle();

	private:
		size_t m_size = 0;
		uint32 m_uniformBuffer = 0;

		void init();
	};
}
