// Ear clipping with holes. The rings become one circular list (holes joined to the outer ring through
// bridge edges); ears are cut off one by one. Above a small size the ear test looks only at the points
// whose z-order (interleaved coordinate bits) lies within the candidate ear's box, which keeps the work
// near-linear. Leftover pieces that no ear can be cut from are cured of local self-crossings and, as a
// last resort, split along a valid diagonal.
#include "Triangulate.hpp"
#include <algorithm>
#include <cmath>
#include <limits>

namespace zlv::detail
{
	namespace
	{
		constexpr int32 Nil = -1;

		// A corner in a circular doubly linked ring. The index i refers to the concatenated input
		// points, so the copies made by splitPolygon share it with their original.
		struct Node
		{
			double x, y;
			uint32 i;
			int32 prev = Nil, next = Nil;
			// Set for a hole that is a single point; filterPoints never removes such a node,
			// though it always looks like a repeated point.
			bool steiner = false;
		};

		// A node's place on the z-order curve, kept apart from the nodes: the ear test walks these links through
		// many nodes and reads a node's coordinates only when its z value falls in the ear's range, so the walk
		// stays within a small, dense array.
		struct ZLink
		{
			uint32 z = 0;
			int32 prevZ = Nil, nextZ = Nil;
			// Spares the z computation when indexCurve runs again over the same node after a
			// split.
			bool hasZ = false;
		};

		// The working lists of the calling thread, kept between calls: a fresh node list for every polygon cost
		// an allocation and, once the allocator had handed the memory back, a page fault per 4 KiB.
		struct ClipperScratch
		{
			Array<Node> nodes;
			Array<ZLink> links;
			Array<uint64> order;
			Array<int32> ids;
		};

		// Links are indices into m_nodes rather than pointers, because adding a node can move the
		// array. m_nodes and m_links grow in step, so one id addresses both.
		class EarClipper
		{
		public:
			// Clearing keeps the capacity from earlier calls. The scratch is held by reference and
			// must outlive the clipper.
			explicit EarClipper(ClipperScratch& scratch) noexcept
			    : m_nodes{scratch.nodes}, m_links{scratch.links}, m_order{scratch.order}, m_ids{scratch.ids}
			{
				m_nodes.clear();
				m_links.clear();
			}

			// Builds the outer ring, joins the holes into it, sets the z-order scale and then
			// clips. The triangles are moved out at the end, so a clipper serves one run.
			Array<TriangleIndex> run(const Array<Vec2>& outer, const Array<Array<Vec2>>& holes)
			{
				size_t total = outer.size();
				for (const auto& hole : holes)
				{
					total += hole.size();
				}
				// Bridges and diagonals add two nodes each, hence the room beyond the input count.
				m_nodes.reserve(total * 3 / 2 + 16);
				m_links.reserve(total * 3 / 2 + 16);
				m_triangles.reserve(total);

				int32 outerNode = linkedList(outer.data(), outer.size(), 0, true);
				// With one or two nodes left, next and prev are the same node and there is no area
				// to fill.
				if ((outerNode == Nil) or (n(outerNode).next == n(outerNode).prev))
				{
					return {};
				}
				if (not holes.empty())
				{
					outerNode = eliminateHoles(holes, outer.size(), outerNode);
				}
				// At 80 points or fewer m_invSize stays 0, which makes earcutLinked use the plain
				// scan of isEar.
				if (total > 80)
				{
					m_minX = m_maxX = outer[0].x;
					m_minY = m_maxY = outer[0].y;
					for (const Vec2& p : outer)
					{
						m_minX = std::min(m_minX, p.x);
						m_minY = std::min(m_minY, p.y);
						m_maxX = std::max(m_maxX, p.x);
						m_maxY = std::max(m_maxY, p.y);
					}
					const double size = std::max(m_maxX - m_minX, m_maxY - m_minY);
					// The longer side of the outer box maps to 0..32767, 15 bits per coordinate.
					// With a side of 100, an offset of 50 gives 16383.5, cut to 16383.
					m_invSize = (size != 0) ? (32767.0 / size) : 0.0;
				}
				earcutLinked(outerNode, 0);
				return std::move(m_triangles);
			}

		private:
			Array<Node>& m_nodes;
			Array<ZLink>& m_links;
			Array<uint64>& m_order;
			Array<int32>& m_ids;
			Array<TriangleIndex> m_triangles;
			double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0, m_invSize = 0;

			[[nodiscard]] Node& n(const int32 id) noexcept { return m_nodes[static_cast<size_t>(id)]; }
			[[nodiscard]] ZLink& zl(const int32 id) noexcept { return m_links[static_cast<size_t>(id)]; }

			// May move both arrays, so a Node or ZLink reference taken before this call must not
			// be used after it.
			int32 addNode(const uint32 i, const double x, const double y)
			{
				const auto id = static_cast<int32>(m_nodes.size());
				m_nodes.push_back(Node{x, y, i});
				m_links.push_back(ZLink{});
				return id;
			}

			// Twice the signed area of the corner, negative where the ring turns convexly. For
			// (0,0), (1,0), (1,1) it is 0 * 0 - 1 * 1 = -1, a possible ear.
			[[nodiscard]] double area(const int32 p, const int32 q, const int32 r) noexcept
			{
				const Node &P = n(p), &Q = n(q), &R = n(r);
				return (Q.y - P.y) * (R.x - Q.x) - (Q.x - P.x) * (R.y - Q.y);
			}

			[[nodiscard]] bool equals(const int32 a, const int32 b) noexcept
			{
				return (n(a).x == n(b).x) and (n(a).y == n(b).y);
			}

			// Points on the border count as inside. The corners must come in the order for which
			// area is negative; in the other order an inner point fails the tests.
			[[nodiscard]] static bool pointInTriangle(const double ax, const double ay, const double bx, const double by,
			                                          const double cx, const double cy, const double px,
			                                          const double py) noexcept
			{
				return ((cx - px) * (ay - py) - (ax - px) * (cy - py) >= 0) and
				       ((ax - px) * (by - py) - (bx - px) * (ay - py) >= 0) and
				       ((bx - px) * (cy - py) - (cx - px) * (by - py) >= 0);
			}

			int32 insertNode(const uint32 i, const Vec2 p, const int32 last)
			{
				const int32 id = addNode(i, p.x, p.y);
				Node& node = m_nodes.back();
				if (last == Nil)
				{
					node.prev = id;
					node.next = id;
				}
				else
				{
					node.next = n(last).next;
					node.prev = last;
					n(n(last).next).prev = id;
					n(last).next = id;
				}
				return id;
			}

			// Unlinks the node from the ring and from the z-order list. Its own prev and next stay
			// as they were, and filterPoints and cureLocalIntersections read them right after the
			// removal.
			void removeNode(const int32 id) noexcept
			{
				Node& p = n(id);
				n(p.next).prev = p.prev;
				n(p.prev).next = p.next;
				const ZLink& z = zl(id);
				if (z.prevZ != Nil)
				{
					zl(z.prevZ).nextZ = z.nextZ;
				}
				if (z.nextZ != Nil)
				{
					zl(z.nextZ).prevZ = z.prevZ;
				}
			}

			// A circular list of the ring in the winding the clipper expects (outer and holes opposite).
			int32 linkedList(const Vec2* points, const size_t count, const uint32 firstIndex, const bool clockwise)
			{
				if (count == 0)
				{
					return Nil;
				}
				double sum = 0;
				// Here j trails i by one and starts at the last point, so the closing edge is part
				// of the sum.
				for (size_t i = 0, j = count - 1; i < count; j = i++)
				{
					sum += (points[j].x - points[i].x) * (points[i].y + points[j].y);
				}
				int32 last = Nil;
				if (clockwise == (sum > 0))
				{
					for (size_t i = 0; i < count; ++i)
					{
						last = insertNode(firstIndex + static_cast<uint32>(i), points[i], last);
					}
				}
				else
				{
					// Walking backwards reverses the winding, yet each node keeps the index of its
					// input point.
					for (size_t i = count; i-- > 0;)
					{
						last = insertNode(firstIndex + static_cast<uint32>(i), points[i], last);
					}
				}
				// Drops a repeated closing point. A lone point is its own neighbour and equals
				// itself; removing it leaves it linked to itself, so it still comes back as a ring
				// of one.
				if ((last != Nil) and equals(last, n(last).next))
				{
					const int32 next = n(last).next;
					removeNode(last);
					last = next;
				}
				return last;
			}

			// Drops repeated and collinear points between start and end.
			int32 filterPoints(const int32 start, int32 end = Nil)
			{
				if (start == Nil)
				{
					return start;
				}
				if (end == Nil)
				{
					end = start;
				}
				int32 p = start;
				bool again;
				do
				{
					again = false;
					if ((not n(p).steiner) and (equals(p, n(p).next) or (area(n(p).prev, p, n(p).next) == 0)))
					{
						removeNode(p);
						// Removing a point changes the corner before it, so the scan steps back to
						// that one. Moving end along keeps the stop mark on a node that is still
						// in the ring.
						p = end = n(p).prev;
						if (p == n(p).next)
						{
							break;
						}
						again = true;
					}
					else
					{
						p = n(p).next;
					}
				} while (again or (p != end));
				return end;
			}

			// Pass 0 clips ears, pass 1 clips again after filtering, pass 2 after curing local
			// crossings, and if that sticks too the ring is split. Each split half starts over at
			// pass 0.
			void earcutLinked(int32 ear, const int pass)
			{
				if (ear == Nil)
				{
					return;
				}
				// Passes 1 and 2 reuse the z-order links: between them nodes are only removed, and
				// removeNode keeps those links intact.
				if ((pass == 0) and (m_invSize != 0))
				{
					indexCurve(ear);
				}
				int32 stop = ear;
				while (n(ear).prev != n(ear).next)
				{
					const int32 prev = n(ear).prev;
					const int32 next = n(ear).next;
					if ((m_invSize != 0) ? isEarHashed(ear) : isEar(ear))
					{
						// The indices fit 16 bits because TriangulateRings refuses more than 65536
						// points.
						m_triangles.push_back(TriangleIndex{static_cast<uint16>(n(prev).i), static_cast<uint16>(n(ear).i),
						                                    static_cast<uint16>(n(next).i)});
						removeNode(ear);
						// The corner at next is passed over for now, which tends to give fewer
						// slivers than cutting neighbours in turn. Moving stop as well means that
						// a full round without a cut is needed before giving up.
						ear = n(next).next;
						stop = n(next).next;
						continue;
					}
					ear = next;
					if (ear == stop)
					{
						if (pass == 0)
						{
							earcutLinked(filterPoints(ear), 1);
						}
						else if (pass == 1)
						{
							ear = cureLocalIntersections(filterPoints(ear));
							earcutLinked(ear, 2);
						}
						else
						{
							splitEarcut(ear);
						}
						break;
					}
				}
			}

			// Plain version of the ear test: the corner must be convex, and no reflex or flat
			// corner of the rest of the ring may lie in its triangle. Convex corners need no test
			// of their own.
			[[nodiscard]] bool isEar(const int32 ear)
			{
				const int32 a = n(ear).prev, b = ear, c = n(ear).next;
				if (area(a, b, c) >= 0)
				{
					return false;
				}
				const Node &A = n(a), &B = n(b), &C = n(c);
				const double x0 = std::min({A.x, B.x, C.x}), y0 = std::min({A.y, B.y, C.y});
				const double x1 = std::max({A.x, B.x, C.x}), y1 = std::max({A.y, B.y, C.y});
				int32 p = C.next;
				while (p != a)
				{
					const Node& P = n(p);
					if ((P.x >= x0) and (P.x <= x1) and (P.y >= y0) and (P.y <= y1) and
					    pointInTriangle(A.x, A.y, B.x, B.y, C.x, C.y, P.x, P.y) and (area(P.prev, p, P.next) >= 0))
					{
						return false;
					}
					p = P.next;
				}
				return true;
			}

			// The candidate ear a, b, c with its corners and box held in registers while the z-order walk reads
			// the points around it.
			struct EarCandidate
			{
				int32 a, c;
				double ax, ay, bx, by, cx, cy;
				double x0, y0, x1, y1;
			};

			// Same test as in isEar, but a and c are excluded by id, because the z-order walk can
			// meet them. A bridge copy at the same place has another id and is still tested.
			[[nodiscard]] bool blocksEar(const int32 p, const EarCandidate& e) noexcept
			{
				const Node& P = n(p);
				return (P.x >= e.x0) and (P.x <= e.x1) and (P.y >= e.y0) and (P.y <= e.y1) and (p != e.a) and
				       (p != e.c) and pointInTriangle(e.ax, e.ay, e.bx, e.by, e.cx, e.cy, P.x, P.y) and
				       (area(P.prev, p, P.next) >= 0);
			}

			[[nodiscard]] bool isEarHashed(const int32 ear)
			{
				const int32 a = n(ear).prev, b = ear, c = n(ear).next;
				if (area(a, b, c) >= 0)
				{
					return false;
				}
				const Node &A = n(a), &B = n(b), &C = n(c);
				const EarCandidate e{a,
				                     c,
				                     A.x,
				                     A.y,
				                     B.x,
				                     B.y,
				                     C.x,
				                     C.y,
				                     std::min({A.x, B.x, C.x}),
				                     std::min({A.y, B.y, C.y}),
				                     std::max({A.x, B.x, C.x}),
				                     std::max({A.y, B.y, C.y})};
				// Interleaving keeps order in each coordinate, so a point in the box has a z
				// between those of the box's two corners. The reverse does not hold, which is why
				// blocksEar checks the box again.
				const uint32 minZ = zOrder(e.x0, e.y0), maxZ = zOrder(e.x1, e.y1);
				int32 p = zl(b).prevZ, q = zl(b).nextZ;
				// Walks outwards from the ear on both sides at once, as near points are the
				// likeliest blockers. Once one side runs out, one of the two loops below finishes
				// the other.
				while ((p != Nil) and (zl(p).z >= minZ) and (q != Nil) and (zl(q).z <= maxZ))
				{
					if (blocksEar(p, e))
					{
						return false;
					}
					p = zl(p).prevZ;
					if (blocksEar(q, e))
					{
						return false;
					}
					q = zl(q).nextZ;
				}
				while ((p != Nil) and (zl(p).z >= minZ))
				{
					if (blocksEar(p, e))
					{
						return false;
					}
					p = zl(p).prevZ;
				}
				while ((q != Nil) and (zl(q).z <= maxZ))
				{
					if (blocksEar(q, e))
					{
						return false;
					}
					q = zl(q).nextZ;
				}
				return true;
			}

			[[nodiscard]] uint32 zOrder(const double px, const double py) const noexcept
			{
				// The box covers the outer ring alone, so a hole point may lie outside it;
				// clamping keeps the conversion to unsigned in range.
				auto x = static_cast<uint32>(std::clamp((px - m_minX) * m_invSize, 0.0, 32767.0));
				auto y = static_cast<uint32>(std::clamp((py - m_minY) * m_invSize, 0.0, 32767.0));
				// Each step spreads the bits further apart until one gap lies between neighbours.
				// With x = 3 and y = 1, x becomes 5, y stays 1, and the result is 5 | 2 = 7.
				x = (x | (x << 8)) & 0x00FF00FFu;
				x = (x | (x << 4)) & 0x0F0F0F0Fu;
				x = (x | (x << 2)) & 0x33333333u;
				x = (x | (x << 1)) & 0x55555555u;
				y = (y | (y << 8)) & 0x00FF00FFu;
				y = (y | (y << 4)) & 0x0F0F0F0Fu;
				y = (y | (y << 2)) & 0x33333333u;
				y = (y | (y << 1)) & 0x55555555u;
				return x | (y << 1);
			}

			// Links the ring's nodes in z-order; equal z values keep the ring's order. The key holds z above the
			// position along the ring, so a plain sort of distinct keys gives that stable order.
			void indexCurve(const int32 start)
			{
				m_order.clear();
				int32 p = start;
				do
				{
					const Node& node = n(p);
					ZLink& link = zl(p);
					if (not link.hasZ)
					{
						link.z = zOrder(node.x, node.y);
						link.hasZ = true;
					}
					m_order.push_back((uint64{link.z} << 32) | m_order.size());
					p = node.next;
				} while (p != start);
				std::sort(m_order.begin(), m_order.end());
				// The positions along the ring back to node ids, walking the ring once more.
				m_ids.resize(m_order.size());
				p = start;
				for (size_t k = 0; k < m_ids.size(); ++k)
				{
					m_ids[k] = p;
					p = n(p).next;
				}
				for (size_t k = 0; k < m_order.size(); ++k)
				{
					// The cast keeps the low 32 bits of the key, which are the position along the
					// ring.
					ZLink& link = zl(m_ids[static_cast<uint32>(m_order[k])]);
					link.prevZ = (k == 0) ? Nil : m_ids[static_cast<uint32>(m_order[k - 1])];
					link.nextZ = (k + 1 == m_order.size()) ? Nil : m_ids[static_cast<uint32>(m_order[k + 1])];
				}
			}

			[[nodiscard]] static int sign(const double v) noexcept { return (v > 0) - (v < 0); }

			// Compares boxes only, so it is a valid answer just for three collinear points;
			// intersects asks it only where the area is 0.
			[[nodiscard]] bool onSegment(const int32 p, const int32 q, const int32 r) noexcept
			{
				const Node &P = n(p), &Q = n(q), &R = n(r);
				return (Q.x <= std::max(P.x, R.x)) and (Q.x >= std::min(P.x, R.x)) and (Q.y <= std::max(P.y, R.y)) and
				       (Q.y >= std::min(P.y, R.y));
			}

			// Touching counts as intersecting, whether an end lies on the other segment or
			// collinear segments overlap.
			[[nodiscard]] bool intersects(const int32 p1, const int32 q1, const int32 p2, const int32 q2) noexcept
			{
				const int o1 = sign(area(p1, q1, p2)), o2 = sign(area(p1, q1, q2));
				const int o3 = sign(area(p2, q2, p1)), o4 = sign(area(p2, q2, q1));
				if ((o1 != o2) and (o3 != o4))
				{
					return true;
				}
				return ((o1 == 0) and onSegment(p1, p2, q1)) or ((o2 == 0) and onSegment(p1, q2, q1)) or
				       ((o3 == 0) and onSegment(p2, p1, q2)) or ((o4 == 0) and onSegment(p2, q1, q2));
			}

			// Tells whether the line from a to b starts out into the interior. At a convex corner
			// b must lie on the inner side of both edges; at a reflex corner one of them is
			// enough.
			[[nodiscard]] bool locallyInside(const int32 a, const int32 b) noexcept
			{
				const int32 prev = n(a).prev, next = n(a).next;
				return (area(prev, a, next) < 0) ? ((area(a, b, next) >= 0) and (area(a, prev, b) >= 0))
				                                 : ((area(a, b, prev) < 0) or (area(a, next, b) < 0));
			}

			// Even-odd test of the diagonal's midpoint. The comparison with > on both ends counts
			// a vertex level with the midpoint once rather than twice.
			[[nodiscard]] bool middleInside(const int32 a, const int32 b) noexcept
			{
				int32 p = a;
				bool inside = false;
				const double px = (n(a).x + n(b).x) / 2, py = (n(a).y + n(b).y) / 2;
				do
				{
					const Node& P = n(p);
					const Node& N = n(P.next);
					if (((P.y > py) != (N.y > py)) and (N.y != P.y) and (px < (N.x - P.x) * (py - P.y) / (N.y - P.y) + P.x))
					{
						inside = not inside;
					}
					p = P.next;
				} while (p != a);
				return inside;
			}

			// Edges that meet a or b are skipped by point index rather than node id, so those at
			// bridge copies of the two are skipped as well.
			[[nodiscard]] bool intersectsPolygon(const int32 a, const int32 b) noexcept
			{
				int32 p = a;
				do
				{
					const int32 next = n(p).next;
					if ((n(p).i != n(a).i) and (n(next).i != n(a).i) and (n(p).i != n(b).i) and (n(next).i != n(b).i) and
					    intersects(p, next, a, b))
					{
						return true;
					}
					p = next;
				} while (p != a);
				return false;
			}

			[[nodiscard]] bool isValidDiagonal(const int32 a, const int32 b) noexcept
			{
				const Node &A = n(a), &B = n(b);
				if ((n(A.next).i == B.i) or (n(A.prev).i == B.i) or intersectsPolygon(a, b))
				{
					return false;
				}
				// The two area tests refuse a diagonal that has both a and b in line with the node
				// before b.
				if (locallyInside(a, b) and locallyInside(b, a) and middleInside(a, b) and
				    ((area(A.prev, a, B.prev) != 0) or (area(a, B.prev, b) != 0)))
				{
					return true;
				}
				// Two nodes at the same place may be joined by a diagonal of no length if both
				// corners are reflex, as where a ring touches itself.
				return equals(a, b) and (area(A.prev, a, A.next) > 0) and (area(B.prev, b, B.next) > 0);
			}

			// Where the edge into p crosses the edge out of p's successor, the triangle a, p, b is
			// emitted and both middle nodes are dropped, which removes the crossing. The round
			// then starts afresh from b.
			int32 cureLocalIntersections(int32 start)
			{
				int32 p = start;
				do
				{
					const int32 a = n(p).prev;
					const int32 b = n(n(p).next).next;
					if ((not equals(a, b)) and intersects(a, p, n(p).next, b) and locallyInside(a, b) and locallyInside(b, a))
					{
						m_triangles.push_back(TriangleIndex{static_cast<uint16>(n(a).i), static_cast<uint16>(n(p).i),
						                                    static_cast<uint16>(n(b).i)});
						removeNode(p);
						removeNode(n(p).next);
						p = start = b;
					}
					p = n(p).next;
				} while (p != start);
				return filterPoints(p);
			}

			// Joins b to a by a double edge and returns the second copy of b.
			int32 splitPolygon(const int32 a, const int32 b)
			{
				const int32 a2 = addNode(n(a).i, n(a).x, n(a).y);
				const int32 b2 = addNode(n(b).i, n(b).x, n(b).y);
				// Both neighbours must be read before the links of a and b are overwritten.
				const int32 an = n(a).next;
				const int32 bp = n(b).prev;
				n(a).next = b;
				n(b).prev = a;
				n(a2).next = an;
				n(an).prev = a2;
				n(b2).next = a2;
				n(a2).prev = b2;
				n(bp).next = b2;
				n(b2).prev = bp;
				return b2;
			}

			// Tries pairs of nodes that are not neighbours and splits at the first valid diagonal.
			// If there is none, the remaining piece gives no triangles.
			void splitEarcut(const int32 start)
			{
				int32 a = start;
				do
				{
					int32 b = n(n(a).next).next;
					while (b != n(a).prev)
					{
						if ((n(a).i != n(b).i) and isValidDiagonal(a, b))
						{
							int32 c = splitPolygon(a, b);
							// A split can make the corners at its ends flat, so each half is
							// filtered there before it is clipped.
							a = filterPoints(a, n(a).next);
							c = filterPoints(c, n(c).next);
							earcutLinked(a, 0);
							earcutLinked(c, 0);
							return;
						}
						b = n(b).next;
					}
					a = n(a).next;
				} while (a != start);
			}

			[[nodiscard]] int32 leftmost(const int32 start) noexcept
			{
				int32 p = start, best = start;
				do
				{
					if ((n(p).x < n(best).x) or ((n(p).x == n(best).x) and (n(p).y < n(best).y)))
					{
						best = p;
					}
					p = n(p).next;
				} while (p != start);
				return best;
			}

			// Tie-break for findHoleBridge between nodes with equal x and slope, such as copies of
			// one point: p wins if its corner lies within that of m.
			[[nodiscard]] bool sectorContainsSector(const int32 m, const int32 p) noexcept
			{
				return (area(n(m).prev, m, n(p).prev) < 0) and (area(n(p).next, m, n(m).next) < 0);
			}

			// The outer point that the hole's leftmost point can be joined to without crossing an edge.
			[[nodiscard]] int32 findHoleBridge(const int32 hole, const int32 outerNode)
			{
				int32 p = outerNode;
				const double hx = n(hole).x, hy = n(hole).y;
				double qx = -std::numeric_limits<double>::infinity();
				int32 m = Nil;
				do
				{
					const Node& P = n(p);
					const Node& N = n(P.next);
					// A ray runs left from the hole point. Edges with falling y have the interior
					// on their right in this winding, so the others cannot face the hole.
					if ((hy <= P.y) and (hy >= N.y) and (N.y != P.y))
					{
						const double x = P.x + (hy - P.y) * (N.x - P.x) / (N.y - P.y);
						if ((x <= hx) and (x > qx))
						{
							qx = x;
							// Takes the hit edge's end with the smaller x as a first choice. For
							// (0,4) to (2,0) and hy = 1 the hit is x = 1.5, and the node at (0,4)
							// is chosen.
							m = (P.x < N.x) ? p : P.next;
							if (x == hx)
							{
								return m;
							}
						}
					}
					p = P.next;
				} while (p != outerNode);
				if (m == Nil)
				{
					return Nil;
				}
				const int32 stop = m;
				const double mx = n(m).x, my = n(m).y;
				// Ring points inside the triangle of hole point, ray hit and m could block the
				// bridge. Of those, the one at the smallest angle to the ray replaces m, with the
				// larger x winning a tie.
				double tanMin = std::numeric_limits<double>::infinity();
				p = m;
				do
				{
					const Node& P = n(p);
					if ((hx >= P.x) and (P.x >= mx) and (hx != P.x) and
					    pointInTriangle((hy < my) ? hx : qx, hy, mx, my, (hy < my) ? qx : hx, hy, P.x, P.y))
					{
						const double tan = std::abs(hy - P.y) / (hx - P.x);
						if (locallyInside(p, hole) and
						    ((tan < tanMin) or
						     ((tan == tanMin) and ((P.x > n(m).x) or ((P.x == n(m).x) and sectorContainsSector(m, p))))))
						{
							m = p;
							tanMin = tan;
						}
					}
					p = P.next;
				} while (p != stop);
				return m;
			}

			int32 eliminateHoles(const Array<Array<Vec2>>& holes, size_t firstIndex, int32 outerNode)
			{
				Array<int32> queue;
				for (const auto& hole : holes)
				{
					const int32 list = linkedList(hole.data(), hole.size(), static_cast<uint32>(firstIndex), false);
					// Advances before the empty check, so the indices keep matching the
					// concatenated points.
					firstIndex += hole.size();
					if (list == Nil)
					{
						continue;
					}
					if (list == n(list).next)
					{
						n(list).steiner = true;
					}
					queue.push_back(leftmost(list));
				}
				// Going from left to right, the holes further left are already part of the ring
				// and can take the bridge of a later one. The stable sort keeps input order for
				// equal x.
				std::stable_sort(queue.begin(), queue.end(), [this](const int32 a, const int32 b) { return n(a).x < n(b).x; });
				for (const int32 hole : queue)
				{
					const int32 bridge = findHoleBridge(hole, outerNode);
					// No edge lies to the left of the hole, so it is not joined and cuts nothing
					// out.
					if (bridge == Nil)
					{
						continue;
					}
					const int32 bridgeReverse = splitPolygon(bridge, hole);
					filterPoints(bridgeReverse, n(bridgeReverse).next);
					// Filtering may remove the node that outerNode named, so it is set anew to one
					// still in the ring.
					outerNode = filterPoints(bridge, n(bridge).next);
				}
				return outerNode;
			}
		};
	}

	Array<TriangleIndex> TriangulateRings(const Array<Vec2>& outer, const Array<Array<Vec2>>& holes)
	{
		size_t total = outer.size();
		const auto finite = [](const Vec2& p) { return std::isfinite(p.x) and std::isfinite(p.y); };
		if ((outer.size() < 3) or (not std::all_of(outer.begin(), outer.end(), finite)))
		{
			return {};
		}
		for (const auto& hole : holes)
		{
			total += hole.size();
			if (not std::all_of(hole.begin(), hole.end(), finite))
			{
				return {};
			}
		}
		// Triangle corners are 16-bit indices, 0 to 65535, so 65536 points is the most they can
		// address.
		if (total > 65536)
		{
			return {};
		}
		// One set of lists per thread, so concurrent calls do not share any working state.
		thread_local ClipperScratch scratch;
		Array<TriangleIndex> triangles = EarClipper{scratch}.run(outer, holes);
		// What a few thousand points need stays; the lists of a huge polygon are handed back.
		if (scratch.nodes.capacity() > (size_t{1} << 16))
		{
			scratch = ClipperScratch{};
		}
		return triangles;
	}
}
