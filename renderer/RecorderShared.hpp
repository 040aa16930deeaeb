// What the 2D and 3D command recorders and their renderers do alike: command kinds as numbers and bits, the change
// test that decides whether a state is recorded, and the texture slot and render-target setters on top of a recorder.
#pragma once
#include "zlv/Common.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/Texture.hpp"

namespace zlv::recorder
{
	// A command kind as its number, its bit in a change set, and the kind of a numbered slot after the first.
	template <class Kind>
	[[nodiscard]] constexpr uint32 KindValue(const Kind kind) noexcept
	{
		return static_cast<uint32>(kind);
	}

	template <class Kind>
	[[nodiscard]] constexpr uint64 Bit(const Kind kind) noexcept
	{
		return uint64{1} << KindValue(kind);
	}

	template <class Kind>
	[[nodiscard]] constexpr Kind Offset(const Kind first, const uint32 slot) noexcept
	{
		return static_cast<Kind>(KindValue(first) + slot);
	}

	// Floats compare as floats component by component: a NaN never equals, so such a value always records.
	[[nodiscard]] inline bool Same(const Float4& a, const Float4& b) noexcept
	{
		return (a.x == b.x) && (a.y == b.y) && (a.z == b.z) && (a.w == b.w);
	}

	[[nodiscard]] inline bool Same(const Optional<Rect>& a, const Optional<Rect>& b) noexcept
	{
		if (a.has_value() != b.has_value())
		{
			return false;
		}
		return (not a) || (*a == *b);
	}

	// Render targets are the same target when they are the same texture.
	[[nodiscard]] inline bool Same(const Optional<RenderTexture>& a, const Optional<RenderTexture>& b) noexcept
	{
		if (a.has_value() != b.has_value())
		{
			return false;
		}
		return (not a) || (a->id() == b->id());
	}

	template <class T>
	[[nodiscard]] bool Same(const T& a, const T& b) noexcept
	{
		return (a == b);
	}

	template <class Recorder>
	void SetVSTexture(Recorder& recorder, const uint32 slot, const Optional<Texture>& texture)
	{
		if (texture)
		{
			recorder.setVSTexture(slot, *texture);
		}
		else
		{
			recorder.clearVSTexture(slot);
		}
	}

	template <class Recorder>
	void SetPSTexture(Recorder& recorder, const uint32 slot, const Optional<Texture>& texture)
	{
		if (texture)
		{
			recorder.setPSTexture(slot, *texture);
		}
		else
		{
			recorder.clearPSTexture(slot);
		}
	}

	// A texture cannot be sampled while it is the target: its slots are emptied first, and that unbinding is
	// recorded before the switch even when no draw comes between.
	template <class Recorder>
	void SetRenderTarget(Recorder& recorder, const Optional<RenderTexture>& renderTarget)
	{
		if (renderTarget)
		{
			const uint64 id = renderTarget->id().value();
			bool cleared = false;
			for (uint32 slot = 0; slot < 8; ++slot)
			{
				if (recorder.getPSTexture(slot) == id)
				{
					recorder.clearPSTexture(slot);
					cleared = true;
				}
			}
			for (uint32 slot = 0; slot < 8; ++slot)
			{
				if (recorder.getVSTexture(slot) == id)
				{
					recorder.clearVSTexture(slot);
					cleared = true;
				}
			}
			if (cleared)
			{
				recorder.commit();
			}
		}
		recorder.setRenderTarget(renderTarget);
	}
}
