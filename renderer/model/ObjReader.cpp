// The only file that sees tinyobjloader: the reader parses, this converts its result into the engine's
// geometries. Indices and material ids come from the file and are checked before they are used.
#include "renderer/model/ObjConversion.hpp"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <istream>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <sched.h>
#include <streambuf>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include "graphics/mesh/FaceNormals.hpp"
#include "graphics/mesh/MeshBounds.hpp"
#include "platform/linux/LinuxFile.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Format.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// The reader ends each of its messages with a line break; the log adds its own.
		// The reader's text holds one message a line: each becomes a log line of its own, so the log keeps
		// its one-line-per-entry form. Blank lines and line ends are dropped.
		template <class Log>
		void LogReaderMessage(std::string_view text, Log&& log)
		{
			while (!text.empty())
			{
				const size_t end = text.find_first_of("\r\n");
				const std::string_view line = text.substr(0, end);
				if (!line.empty())
				{
					log(U"TinyObjReader: " + TextCodec::FromSystem(line));
				}
				if (end == std::string_view::npos)
				{
					break;
				}
				text.remove_prefix(end + 1);
			}
		}

		// A whole file in memory, read with as few system calls as its size allows. Read errors end the text where
		// they happen, as they end a file stream's.
		class WholeFile
		{
		public:
			[[nodiscard]] static std::optional<WholeFile> Read(const std::string& filename)
			{
				const int fd = ::open(filename.c_str(), O_RDONLY | O_CLOEXEC);
				if (fd < 0)
				{
					return std::nullopt;
				}
				WholeFile file;
				struct stat status;
				size_t capacity = 0;
				if ((::fstat(fd, &status) == 0) && S_ISREG(status.st_mode) && (status.st_size > 0))
				{
					// One byte more, so that the read which finds the end needs no second buffer.
					capacity = static_cast<size_t>(status.st_size) + 1;
				}
				capacity = std::max<size_t>(capacity, 4096);
				file.m_data = std::make_unique_for_overwrite<char[]>(capacity);
				for (;;)
				{
					if (file.m_size == capacity)
					{
						capacity *= 2;
						auto larger = std::make_unique_for_overwrite<char[]>(capacity);
						std::memcpy(larger.get(), file.m_data.get(), file.m_size);
						file.m_data = std::move(larger);
					}
					const size_t wanted = capacity - file.m_size;
					const int64 n = Platform::ReadFileAll(fd, file.m_data.get() + file.m_size, static_cast<int64>(wanted));
					file.m_size += static_cast<size_t>(n);
					if (static_cast<size_t>(n) < wanted)
					{
						break;
					}
				}
				::close(fd);
				return file;
			}

			[[nodiscard]] char* data() const noexcept { return m_data.get(); }

			[[nodiscard]] size_t size() const noexcept { return m_size; }

		private:
			std::unique_ptr<char[]> m_data;
			size_t m_size = 0;
		};

		// A read-only stream buffer over text in memory: the reader takes its characters straight from it, and the
		// end of the text is the end of the stream.
		class MemoryStreamBuffer final : public std::streambuf
		{
		public:
			MemoryStreamBuffer(char* const data, const size_t size) { setg(data, data, data + size); }
		};

		[[nodiscard]] ColorF ToColorF(const tinyobj::real_t (&c)[3]) noexcept
		{
			return ColorF{static_cast<double>(c[0]), static_cast<double>(c[1]), static_cast<double>(c[2]), 1.0};
		}

		[[nodiscard]] String TexturePath(const std::string& directory, const std::string& name)
		{
			return name.empty() ? String{} : TextCodec::FromUTF8(directory + name);
		}

		[[nodiscard]] ModelMaterial ToMaterial(const tinyobj::material_t& m, const std::string& directory,
		                                       const bool srgb)
		{
			ModelMaterial material;
			material.name = TextCodec::FromSystem(m.name);
			material.ambient = ToColorF(m.ambient);
			material.diffuse = ToColorF(m.diffuse);
			material.specular = ToColorF(m.specular);
			material.transmittance = ToColorF(m.transmittance);
			material.emission = ToColorF(m.emission);
			material.shininess = m.shininess;
			material.ior = m.ior;
			material.dissolve = m.dissolve;
			material.illum = m.illum;
			if (srgb)
			{
				material.ambient = material.ambient.applySRGBCurve();
				material.diffuse = material.diffuse.applySRGBCurve();
				material.specular = material.specular.applySRGBCurve();
				material.emission = material.emission.applySRGBCurve();
			}
			material.ambientTextureName = TexturePath(directory, m.ambient_texname);
			material.diffuseTextureName = TexturePath(directory, m.diffuse_texname);
			material.specularTextureName = TexturePath(directory, m.specular_texname);
			material.normalTextureName = TexturePath(directory, m.normal_texname);
			return material;
		}

		// What a shape's faces did wrong, for one log line per kind and shape instead of one per face.
		struct Faults
		{
			size_t badVertices = 0;
			size_t badMaterials = 0;
			size_t badNormals = 0;
			size_t badTexcoords = 0;
			size_t notTriangles = 0;
		};

		void Report(const StringView path, const StringView object, const Faults& faults)
		{
			const auto line = [&](const size_t count, const StringView what)
			{
				if (count != 0)
				{
					ZLV_LOG_WARNING(Fmt(U"Model `{}`, object `{}`: {} {}", path, object, count, what));
				}
			};
			line(faults.badVertices, U"face(s) with a vertex index out of range dropped");
			line(faults.badMaterials, U"face(s) with a material id out of range dropped");
			line(faults.notTriangles, U"face(s) without three corners dropped");
			line(faults.badNormals, U"normal index(es) out of range ignored");
			line(faults.badTexcoords, U"texture coordinate index(es) out of range ignored");
		}

		// A thread kept for the second half of large conversions: started by the first one, parked between them,
		// as starting a thread costs a good part of the work it would take over. Used by one conversion at a time.
		class ParkedThread
		{
		public:
			[[nodiscard]] static ParkedThread& Instance() noexcept
			{
				static ParkedThread parked;
				return parked;
			}

			ParkedThread(const ParkedThread&) = delete;
			ParkedThread& operator=(const ParkedThread&) = delete;

			~ParkedThread()
			{
				{
					const std::lock_guard lock{m_mutex};
					m_stop = true;
				}
				m_wake.notify_one();
				if (m_thread.joinable())
				{
					m_thread.join();
				}
			}

			// Hands `task` (which must not throw) over; false when another conversion has the thread or no thread
			// can be started, and then the task stays with the caller.
			[[nodiscard]] bool tryRun(std::function<void()>& task) noexcept
			{
				std::unique_lock lock{m_mutex};
				if (m_busy || m_stop)
				{
					return false;
				}
				if (!m_thread.joinable())
				{
					try
					{
						m_thread = std::thread{[this] { loop(); }};
					}
					catch (const std::system_error&)
					{
						return false;
					}
				}
				m_task = std::move(task);
				m_busy = true;
				lock.unlock();
				m_wake.notify_one();
				return true;
			}

			// Until the task handed over has run; the thread is free again.
			void wait() noexcept
			{
				std::unique_lock lock{m_mutex};
				m_done.wait(lock, [this] { return !m_task; });
				m_busy = false;
			}

		private:
			ParkedThread() = default;

			void loop() noexcept
			{
				std::unique_lock lock{m_mutex};
				for (;;)
				{
					m_wake.wait(lock, [this] { return m_stop || static_cast<bool>(m_task); });
					if (!m_task)
					{
						return;
					}
					lock.unlock();
					m_task();
					lock.lock();
					m_task = nullptr;
					m_done.notify_all();
				}
			}

			std::mutex m_mutex;
			std::condition_variable m_wake;
			std::condition_variable m_done;
			std::function<void()> m_task;
			bool m_busy = false;
			bool m_stop = false;
			std::thread m_thread;
		};

		// A task on another thread: the parked one when it is free, a thread of its own otherwise.
		class SecondThread
		{
		public:
			SecondThread() = default;
			SecondThread(const SecondThread&) = delete;
			SecondThread& operator=(const SecondThread&) = delete;

			~SecondThread() { join(); }

			// `task` must not throw. Nothing runs when no thread is to be had.
			void start(std::function<void()> task) noexcept
			{
				if (ParkedThread::Instance().tryRun(task))
				{
					m_parked = true;
					return;
				}
				try
				{
					m_own = std::thread{std::move(task)};
				}
				catch (const std::system_error&)
				{
				}
			}

			[[nodiscard]] bool joinable() const noexcept { return m_parked || m_own.joinable(); }

			void join() noexcept
			{
				if (m_parked)
				{
					ParkedThread::Instance().wait();
					m_parked = false;
				}
				else if (m_own.joinable())
				{
					m_own.join();
				}
			}

		private:
			bool m_parked = false;
			std::thread m_own;
		};

		class ShapeConverter
		{
		public:
			ShapeConverter(const tinyobj::attrib_t& attrib, const size_t materialCount, const bool bounds,
			               ObjMeshStorage* const storage)
			    : m_attrib{attrib}, m_vertexCount{attrib.vertices.size() / 3},
			      m_normalCount{attrib.normals.size() / 3}, m_texcoordCount{attrib.texcoords.size() / 2},
			      m_materialCount{materialCount}, m_bounds{bounds}, m_storage{storage}
			{
			}

			[[nodiscard]] ObjObject convert(const tinyobj::shape_t& shape, const StringView path)
			{
				const tinyobj::mesh_t& mesh = shape.mesh;
				Faults faults;
				// Slot m is material m; the last slot holds the faces without material.
				const size_t noMaterial = m_materialCount;
				Array<size_t> faceCounts(m_materialCount + 1, 0);

				// First pass: which faces are usable and where they go, so that each geometry is allocated once.
				Array<uint32> targets(mesh.num_face_vertices.size(), Dropped);
				size_t corner = 0;
				for (size_t f = 0; f < mesh.num_face_vertices.size(); ++f)
				{
					const size_t corners = mesh.num_face_vertices[f];
					const size_t first = corner;
					corner += corners;
					if ((corners != 3) || (corner > mesh.indices.size()))
					{
						++faults.notTriangles;
						continue;
					}
					const int materialId = (f < mesh.material_ids.size()) ? mesh.material_ids[f] : -1;
					if ((materialId >= 0) && (static_cast<size_t>(materialId) >= m_materialCount))
					{
						++faults.badMaterials;
						continue;
					}
					if (!verticesInRange(mesh, first))
					{
						++faults.badVertices;
						continue;
					}
					const size_t slot = (materialId < 0) ? noMaterial : static_cast<size_t>(materialId);
					targets[f] = static_cast<uint32>(slot);
					++faceCounts[slot];
				}

				// Where each slot's vertices go, when the caller has storage for them.
				Array<MeshStorage> outputs(m_materialCount + 1);
				if (m_storage != nullptr)
				{
					for (size_t slot = 0; slot <= m_materialCount; ++slot)
					{
						if (faceCounts[slot] != 0)
						{
							outputs[slot] = m_storage->reserve(faceCounts[slot] * 3, faceCounts[slot]);
							if ((outputs[slot].vertices == nullptr) || (outputs[slot].triangles == nullptr))
							{
								outputs[slot] = MeshStorage{};
							}
						}
					}
				}

				// The slots are independent: a large shape with faces in several of them has them built on two
				// threads, the slots shared out by face count. Each thread keeps geometries and counters of its
				// own, so that neither writes next to what the other is writing.
				Array<uint8> owner(m_materialCount + 1, 0);
				size_t faces[2] = {0, 0};
				for (size_t slot = 0; slot <= m_materialCount; ++slot)
				{
					const uint8 side = (faces[1] < faces[0]) ? 1 : 0;
					owner[slot] = side;
					faces[side] += faceCounts[slot];
				}
				Array<ObjMeshGeometry> geometries(m_materialCount + 1);
				Array<ObjMeshGeometry> theirs;
				Faults theirFaults;
				std::exception_ptr failure;
				SecondThread worker;
				if ((faces[1] != 0) && ((faces[0] + faces[1]) >= ParallelFaces) && (UsableCpus() >= 2))
				{
					theirs.resize(m_materialCount + 1);
					// Without a thread to be had, all on this one.
					worker.start([&]() noexcept {
						try
						{
							build(mesh, targets, faceCounts, outputs, owner, 1, theirs, theirFaults);
						}
						catch (...)
						{
							failure = std::current_exception();
						}
					});
				}
				if (!worker.joinable())
				{
					owner.assign(m_materialCount + 1, 0);
				}
				try
				{
					build(mesh, targets, faceCounts, outputs, owner, 0, geometries, faults);
				}
				catch (...)
				{
					if (worker.joinable())
					{
						worker.join();
					}
					throw;
				}
				if (worker.joinable())
				{
					worker.join();
					if (failure)
					{
						std::rethrow_exception(failure);
					}
					for (size_t slot = 0; slot <= m_materialCount; ++slot)
					{
						if (owner[slot] == 1)
						{
							geometries[slot] = std::move(theirs[slot]);
						}
					}
					faults.badNormals += theirFaults.badNormals;
					faults.badTexcoords += theirFaults.badTexcoords;
				}

				ObjObject object;
				object.name = TextCodec::FromUTF8(shape.name);
				for (size_t slot = 0; slot <= m_materialCount; ++slot)
				{
					ObjMeshGeometry& built = geometries[slot];
					if (faceCounts[slot] == 0)
					{
						continue;
					}
					built.writtenTo = outputs[slot].id;
					built.materialIndex = (slot == noMaterial) ? Optional<size_t>{} : Optional<size_t>{slot};
					object.meshes.push_back(std::move(built));
				}
				Report(path, object.name, faults);
				return object;
			}

		private:
			static constexpr uint32 Dropped = ~uint32{0};

			// A shape smaller than this is built on the calling thread alone: starting a thread would cost more.
			static constexpr size_t ParallelFaces = 16384;

			[[nodiscard]] static size_t UsableCpus() noexcept
			{
				cpu_set_t set;
				CPU_ZERO(&set);
				if (sched_getaffinity(0, sizeof(set), &set) != 0)
				{
					return 1;
				}
				return static_cast<size_t>(CPU_COUNT(&set));
			}

			// Second pass, over the slots `owner` gives to `side`: the vertices and triangles of their faces.
			//
			// A geometry with a corner whose normal is missing or zero gets every normal recomputed from the
			// triangles, as MeshGeometry::computeNormals(0) would do it. Each face has corners of its own, so a
			// corner's normal is its face's alone: they are set four faces at a time right after those faces'
			// vertices are written, while they are still in the cache, instead of in computeNormals' zeroing,
			// summing and normalising passes over the finished geometry. The faces a geometry took before its
			// first missing normal are caught up with the next four.
			//
			// A slot with storage in `outputs` has its vertices and triangles written there, its geometry left empty.
			void build(const tinyobj::mesh_t& mesh, const Array<uint32>& targets, const Array<size_t>& faceCounts,
			           const Array<MeshStorage>& outputs, const Array<uint8>& owner, const uint8 side,
			           Array<ObjMeshGeometry>& meshes, Faults& faults) const
			{
				for (size_t slot = 0; slot <= m_materialCount; ++slot)
				{
					if ((owner[slot] == side) && (outputs[slot].vertices == nullptr))
					{
						meshes[slot].geometry.vertices.reserve(faceCounts[slot] * 3);
						meshes[slot].geometry.indices.reserve(faceCounts[slot]);
					}
				}
				Array<uint8> computing(m_materialCount + 1, 0);
				Array<size_t> normalsFrom(m_materialCount + 1, 0);
				// Triangles built so far, three vertices each.
				Array<size_t> built(m_materialCount + 1, 0);
				size_t corner = 0;
				for (size_t f = 0; f < targets.size(); ++f)
				{
					const size_t first = corner;
					corner += mesh.num_face_vertices[f];
					if ((targets[f] == Dropped) || (owner[targets[f]] != side))
					{
						continue;
					}
					const uint32 slot = targets[f];
					const MeshStorage& output = outputs[slot];
					MeshGeometry& geometry = meshes[slot].geometry;
					const size_t triangle = built[slot]++;
					const auto n = static_cast<uint32>(triangle * 3);
					bool missing = false;
					Vertex3D corners[3];
					for (size_t c = 0; c < 3; ++c)
					{
						corners[c] = makeVertex(mesh.indices[first + c], faults);
						missing |= corners[c].normal.isZero();
					}
					// z is negated, which mirrors the faces: reversing two corners keeps them facing outwards. The
					// faces without material are mirrored too, so they get the same reversal.
					const TriangleIndex32 indices{n, n + 2, n + 1};
					if (output.vertices != nullptr)
					{
						std::memcpy(output.vertices + n, corners, sizeof(corners));
						output.triangles[triangle] = indices;
					}
					else
					{
						geometry.vertices.push_back(corners[0]);
						geometry.vertices.push_back(corners[1]);
						geometry.vertices.push_back(corners[2]);
						geometry.indices.push_back(indices);
					}
					if (missing && (computing[slot] == 0) && NormalsFit(faceCounts[slot]))
					{
						computing[slot] = 1;
					}
					if ((computing[slot] != 0) && ((built[slot] - normalsFrom[slot]) >= 4))
					{
						setNormalsFrom(vertexData(meshes, outputs, slot), triangleData(meshes, outputs, slot),
						               built[slot], normalsFrom[slot]);
					}
				}
				for (size_t slot = 0; slot <= m_materialCount; ++slot)
				{
					if (computing[slot] != 0)
					{
						setNormalsFrom(vertexData(meshes, outputs, slot), triangleData(meshes, outputs, slot),
						               built[slot], normalsFrom[slot]);
					}
					if (m_bounds && (owner[slot] == side))
					{
						ObjMeshGeometry& geometry = meshes[slot];
						detail::BoundsFromPoints(vertexData(meshes, outputs, slot), built[slot] * 3,
						                         geometry.boundingSphere, geometry.boundingBox);
					}
				}
			}

			[[nodiscard]] static Vertex3D* vertexData(Array<ObjMeshGeometry>& meshes, const Array<MeshStorage>& outputs,
			                                          const size_t slot) noexcept
			{
				return (outputs[slot].vertices != nullptr) ? outputs[slot].vertices
				                                           : meshes[slot].geometry.vertices.data();
			}

			[[nodiscard]] static const TriangleIndex32* triangleData(Array<ObjMeshGeometry>& meshes,
			                                                         const Array<MeshStorage>& outputs,
			                                                         const size_t slot) noexcept
			{
				return (outputs[slot].triangles != nullptr) ? outputs[slot].triangles
				                                            : meshes[slot].geometry.indices.data();
			}

			// computeNormals leaves a geometry of 2^32 - 1 vertices or more as it is.
			[[nodiscard]] static bool NormalsFit(const size_t faceCount) noexcept
			{
				return faceCount < (std::numeric_limits<uint32>::max() / 3);
			}

			// The normals of the triangles from `from` up to `count`; `from` moves to `count`.
			static void setNormalsFrom(Vertex3D* const vertices, const TriangleIndex32* const triangles,
			                           const size_t count, size_t& from) noexcept
			{
				detail::SetUnsharedCornerNormals(vertices, triangles + from, count - from);
				from = count;
			}

			const tinyobj::attrib_t& m_attrib;
			size_t m_vertexCount;
			size_t m_normalCount;
			size_t m_texcoordCount;
			size_t m_materialCount;
			bool m_bounds;
			ObjMeshStorage* m_storage;

			[[nodiscard]] bool verticesInRange(const tinyobj::mesh_t& mesh, const size_t first) const noexcept
			{
				for (size_t c = 0; c < 3; ++c)
				{
					const int index = mesh.indices[first + c].vertex_index;
					if ((index < 0) || (static_cast<size_t>(index) >= m_vertexCount))
					{
						return false;
					}
				}
				return true;
			}

			[[nodiscard]] Vertex3D makeVertex(const tinyobj::index_t& index, Faults& faults) const noexcept
			{
				Vertex3D vertex;
				const tinyobj::real_t* p = &m_attrib.vertices[static_cast<size_t>(index.vertex_index) * 3];
				vertex.pos = Float3{p[0], p[1], -p[2]};

				if (index.normal_index >= 0)
				{
					if (static_cast<size_t>(index.normal_index) < m_normalCount)
					{
						const tinyobj::real_t* n = &m_attrib.normals[static_cast<size_t>(index.normal_index) * 3];
						vertex.normal = Float3{n[0], n[1], -n[2]};
					}
					else
					{
						++faults.badNormals;
					}
				}

				if (index.texcoord_index >= 0)
				{
					if (static_cast<size_t>(index.texcoord_index) < m_texcoordCount)
					{
						const tinyobj::real_t* t =
						    &m_attrib.texcoords[static_cast<size_t>(index.texcoord_index) * 2];
						vertex.tex = Float2{t[0], 1.0f - t[1]};
					}
					else
					{
						++faults.badTexcoords;
					}
				}
				return vertex;
			}
		};
	}

	ObjFile ReadObjFile(const StringView path, const ModelColorOption colorOption, const ObjBounds bounds,
	                    ObjMeshStorage* const storage)
	{
		ObjFile file;
		const std::string directory = TextCodec::ToSystem(FileSystem::ParentPath(path, 0));
		const std::string filename = TextCodec::ToSystem(path);

		// What the reader's own file entry does (its search path rules and its message for a file it cannot
		// open), with the file read in one go instead of through a file stream's small buffer.
		std::string searchPath = directory;
		if (searchPath.empty())
		{
			const size_t slash = filename.find_last_of("/\\");
			if (slash != std::string::npos)
			{
				searchPath = filename.substr(0, slash);
			}
		}
		if (!searchPath.empty() && (searchPath.back() != '/'))
		{
			searchPath += '/';
		}

		tinyobj::attrib_t attrib;
		std::vector<tinyobj::shape_t> shapes;
		std::vector<tinyobj::material_t> materials;
		std::string warning;
		std::string error;
		bool parsed = false;
		if (std::optional<WholeFile> text = WholeFile::Read(filename))
		{
			MemoryStreamBuffer buffer{text->data(), text->size()};
			std::istream stream{&buffer};
			tinyobj::MaterialFileReader materialReader{searchPath};
			parsed = tinyobj::LoadObj(&attrib, &shapes, &materials, &warning, &error, &stream, &materialReader,
			                          true, false);
		}
		else
		{
			error = "Cannot open file [" + filename + "]\n";
		}
		if (!parsed)
		{
			if (!error.empty())
			{
				LogReaderMessage(error, [](const String& line) { ZLV_LOG_FAIL(line); });
			}
			return file;
		}
		if (!warning.empty())
		{
			LogReaderMessage(warning, [](const String& line) { ZLV_LOG_WARNING(line); });
		}

		return ConvertObj(attrib, shapes, materials, directory, path, colorOption, bounds, storage);
	}

	ObjFile ConvertObj(const tinyobj::attrib_t& attrib, const std::vector<tinyobj::shape_t>& shapes,
	                   const std::vector<tinyobj::material_t>& materials, const std::string& directory,
	                   const StringView path, const ModelColorOption colorOption, const ObjBounds bounds,
	                   ObjMeshStorage* const storage)
	{
		ObjFile file;
		const bool srgb = (colorOption == ModelColorOption::ApplySRGBCurve);
		for (const tinyobj::material_t& material : materials)
		{
			file.materials.push_back(ToMaterial(material, directory, srgb));
		}

		ShapeConverter converter{attrib, file.materials.size(), bounds == ObjBounds::Compute, storage};
		for (const tinyobj::shape_t& shape : shapes)
		{
			file.objects.push_back(converter.convert(shape, path));
		}
		file.loaded = true;
		return file;
	}
}
