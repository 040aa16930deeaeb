/*
 * Sets the contract shared by CCursor and CCursor_Null, so callers need not know which one is
 * running. init comes first, then repeated calls to update refresh the state.
 */
#pragma once
// The mouse cursor: position in three coordinate systems, transforms, shape and confinement.
#include "zlv/Cursor.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class Image;

	class IZelvoCursor
	{
	public:
		virtual ~IZelvoCursor() = default;
		virtual void init() = 0;
		virtual bool update() = 0;
		// Both implementations return a reference to their own member, so copy it to keep a
		// snapshot across an update.
		[[nodiscard]] virtual const CursorState& getState() const noexcept = 0;
		virtual bool setPos(Point pos) = 0;
		[[nodiscard]] virtual const Mat3x2& getLocalTransform() const noexcept = 0;
		[[nodiscard]] virtual const Mat3x2& getCameraTransform() const noexcept = 0;
		[[nodiscard]] virtual const Mat3x2& getScreenTransform() const noexcept = 0;
		virtual void setLocalTransform(const Mat3x2& matrix) = 0;
		virtual void setCameraTransform(const Mat3x2& matrix) = 0;
		virtual void setScreenTransform(const Mat3x2& matrix) = 0;
		[[nodiscard]] virtual bool isClippedToWindow() const noexcept = 0;
		virtual void clipToWindow(bool clip) = 0;
		virtual void setDefaultStyle(CursorStyle style) = 0;
		virtual void requestStyle(StringView name) = 0;
		virtual void requestStyle(CursorStyle style) = 0;
		// In CCursor, false means nothing was added and the name cannot be requested unless it was
		// registered earlier.
		virtual bool registerCursor(StringView name, const Image& image, Point hotSpot) = 0;
	};
}
