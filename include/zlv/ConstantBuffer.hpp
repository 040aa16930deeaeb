#pragma once
// Blocks of shader constants: a uniform buffer under OpenGL, nothing under the headless renderer. The GPU object is
// made at the first upload or binding, so buffers can be constructed before the renderer exists.
#include <cstring>
#include <memory>
#include "Common.hpp"

namespace zlv
{
	class IConstantBufferDetail
	{
	public:
		virtual ~IConstantBufferDetail() = default;

		// Copies size bytes to the start of the GPU buffer.
		virtual bool update(const void* data, size_t size) = 0;
	};

	class ConstantBufferCore
	{
	public:
		// The back end's detail for the renderer option; the size is fixed for the buffer's life.
		explicit ConstantBufferCore(size_t size);

		bool update(const void* data, size_t size);

		[[nodiscard]] const IConstantBufferDetail* _detail() const noexcept { return m_detail.get(); }
		[[nodiscard]] IConstantBufferDetail* _detail() noexcept { return m_detail.get(); }

	private:
		// Copies share the GPU buffer.
		std::shared_ptr<IConstantBufferDetail> m_detail;
	};

	// A constant block with its CPU copy; the copy is uploaded before a bind whenever it changed.
	template <class Type>
	class ConstantBuffer
	{
	public:
		static_assert((sizeof(Type) % 16) == 0, "constant blocks are whole 16-byte rows");

		ConstantBuffer() : m_base{sizeof(Type)} {}
		explicit ConstantBuffer(const Type& data) : m_base{sizeof(Type)}, m_data{data} {}

		[[nodiscard]] Type& get() noexcept
		{
			m_dirty = true;
			return m_data;
		}

		[[nodiscard]] const Type& get() const noexcept { return m_data; }

		[[nodiscard]] Type* operator->() noexcept { return &get(); }
		[[nodiscard]] const Type* operator->() const noexcept { return &m_data; }

		// Uploads the copy when it changed since the last upload.
		bool _update_if_dirty()
		{
			if (!m_dirty)
			{
				return true;
			}
			m_dirty = false;
			return m_base.update(&m_data, sizeof(Type));
		}

		[[nodiscard]] const ConstantBufferCore& base() const noexcept { return m_base; }
		[[nodiscard]] ConstantBufferCore& base() noexcept { return m_base; }

		[[nodiscard]] static constexpr size_t Size() noexcept { return sizeof(Type); }

	private:
		ConstantBufferCore m_base;
		Type m_data{};
		bool m_dirty = true;
	};
}
