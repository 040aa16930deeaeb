/*
 * Applies a 2D transform to the renderer, and on request to the cursor, for as long as a
 * Transformer2D lives. The constructors here hand over to apply, which saves the current transform
 * before replacing it, and the destructor writes the saved one back. The target chooses between
 * camera and local transform, and between combining with the current one and replacing it. Nested
 * objects must end in reverse order of creation, since each restores what it found.
 */
#include "zlv/Transformer2D.hpp"

#include "core/engine/EngineCore.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "window/cursor/IZelvoCursor.hpp"

namespace zlv
{
	namespace
	{
		bool IsCamera(Transformer2D::Target target) noexcept
		{
			return (target == Transformer2D::Target::PushCamera) || (target == Transformer2D::Target::SetCamera);
		}

		bool IsPush(Transformer2D::Target target) noexcept
		{
			return (target == Transformer2D::Target::PushLocal) || (target == Transformer2D::Target::PushCamera);
		}
	}

	Transformer2D::Transformer2D(const Mat3x2& transform, const TransformCursor transformCursor, const Target target)
	    : m_target(target)
	{
		// apply reads m_target, so the initializer must have set it by now. A null second argument
		// leaves the cursor alone.
		apply(transform, transformCursor ? &transform : nullptr);
	}

	Transformer2D::Transformer2D(const Mat3x2& transform, const Target target)
	    : Transformer2D(transform, TransformCursor::No, target)
	{
	}

	Transformer2D::Transformer2D(const Mat3x2& transform, const Mat3x2& cursorTransform, const Target target)
	    : m_target(target)
	{
		apply(transform, &cursorTransform);
	}

	void Transformer2D::apply(const Mat3x2& transform, const Mat3x2* cursorTransform)
	{
		const bool camera = IsCamera(m_target);
		const bool push = IsPush(m_target);

		IZelvoRenderer2D* renderer = ZELVO_ENGINE(Renderer2D);
		m_oldTransform = camera ? renderer->getCameraTransform() : renderer->getLocalTransform();
		m_transformChanged = true;
		// The new transform is the left operand; matrix products depend on order, so swapping the
		// two would change nested results.
		const Mat3x2 drawing = push ? (transform * m_oldTransform) : transform;
		camera ? renderer->setCameraTransform(drawing) : renderer->setLocalTransform(drawing);

		if (cursorTransform != nullptr)
		{
			IZelvoCursor* cursor = ZELVO_ENGINE(Cursor);
			// The cursor is combined with its own current transform, not the renderer's, because
			// the two can differ.
			m_oldCursorTransform = camera ? cursor->getCameraTransform() : cursor->getLocalTransform();
			m_cursorTransformChanged = true;
			const Mat3x2 pointer = push ? (*cursorTransform * m_oldCursorTransform) : *cursorTransform;
			camera ? cursor->setCameraTransform(pointer) : cursor->setLocalTransform(pointer);
		}
	}

	Transformer2D::~Transformer2D()
	{
		const bool camera = IsCamera(m_target);
		if (m_transformChanged)
		{
			IZelvoRenderer2D* renderer = ZELVO_ENGINE(Renderer2D);
			camera ? renderer->setCameraTransform(m_oldTransform) : renderer->setLocalTransform(m_oldTransform);
		}
		if (m_cursorTransformChanged)
		{
			IZelvoCursor* cursor = ZELVO_ENGINE(Cursor);
			camera ? cursor->setCameraTransform(m_oldCursorTransform) : cursor->setLocalTransform(m_oldCursorTransform);
		}
	}
}
