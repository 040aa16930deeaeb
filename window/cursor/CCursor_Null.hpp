/*
 * Declares a cursor component that needs no SDL and no window thread. Callers can use it through
 * IZelvoCursor like the real one, because each getter has a member of this object to refer to.
 */
#pragma once
#include "window/cursor/IZelvoCursor.hpp"

namespace zlv
{
	// The headless cursor: never moves, identity transforms, nothing to shape.
	class CCursor_Null final : public IZelvoCursor
	{
	public:
		CCursor_Null();
		~CCursor_Null() override;
		void init() override;
		bool update() override;
		[[nodiscard]] const CursorState& getState() const noexcept override;
		bool setPos(Point pos) override;
		[[nodiscard]] const Mat3x2& getLocalTransform() const noexcept override;
		[[nodiscard]] const Mat3x2& getCameraTransform() const noexcept override;
		[[nodiscard]] const Mat3x2& getScreenTransform() const noexcept override;
		void setLocalTransform(const Mat3x2& matrix) override;
		void setCameraTransform(const Mat3x2& matrix) override;
		void setScreenTransform(const Mat3x2& matrix) override;
		[[nodiscard]] bool isClippedToWindow() const noexcept override;
		void clipToWindow(bool clip) override;
		void setDefaultStyle(CursorStyle style) override;
		void requestStyle(StringView name) override;
		void requestStyle(CursorStyle style) override;
		bool registerCursor(StringView name, const Image& image, Point hotSpot) override;

	private:
		// No method writes it, so it keeps its initial values.
		CursorState m_state;
		// Returned by reference from all three transform getters, so it has to live as long as
		// those references are used.
		Mat3x2 m_identity = Mat3x2::Identity();
	};
}
