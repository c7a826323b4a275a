/*
 * Finds the output-input pairs a painted page draws by looking ports up in hash maps. pairsFor()
 * compares the change count, the page list and the block lists with those of the last build,
 * rebuilds the maps when something differs, and collects pairs again when another page is painted.
 * The maps and pairs hold plain pointers to blocks and controls, so they depend on noteChanged()
 * being called for changes the lists do not show. The count is shared, so one call outdates every
 * index.
 */
#include "PortLinkIndex.h"

#include "FB_Base.h"
#include "FB_Page.h"
#include "PortLinkRules.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// Starts at 1 while a new index holds revision 0, so its first use finds it out of date and builds
// it.
std::uint64_t& changeCount()
{
    static std::uint64_t count = 1;
    return count;
}

} // namespace

void PortLinkIndex::noteChanged()
{
    ++changeCount();
}

std::size_t PortLinkIndex::AddressHash::operator()(const AddressKey& key) const
{
    // Each part gets its own shift: 1/2/3 packs to 2^40 + 2 * 2^20 + 3. Going through 32 bits
    // unsigned keeps a negative part from spreading its sign over the upper bits. Parts too large
    // for their 20 bits may overlap, which costs only a collision, since operator== compares all
    // three.
    const std::uint64_t packed = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.main)) << 40)
                                 ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.middle)) << 20)
                                 ^ static_cast<std::uint32_t>(key.sub);
    return std::hash<std::uint64_t>()(packed);
}

bool PortLinkIndex::upToDate(const QList<FB_Page*>& pages) const
{
    // Equal page lists also mean that m_blocks and m_built have one entry per page, so the loop
    // below may index them by page number.
    if (m_revision != changeCount() || m_pages != pages)
        return false;
    for (int p = 0; p < pages.size(); ++p) {
        // Block lists compare as pointers. This notices blocks added, removed or reordered; a new
        // binding inside a block shows only in the change count.
        if (m_blocks[static_cast<std::size_t>(p)] != pages.at(p)->blocks
            || m_built[static_cast<std::size_t>(p)] != pages.at(p)->isBuilt())
            return false;
    }
    return true;
}

void PortLinkIndex::rebuild(const QList<FB_Page*>& pages)
{
    m_inputsByAddress.clear();
    m_inputsByName.clear();
    m_outputsByAddress.clear();
    m_outputsByName.clear();
    m_blocks.clear();
    m_built.clear();
    // One empty list per page, so a page without ports can still be looked up by its number.
    m_outputsOf.assign(static_cast<std::size_t>(pages.size()), {});
    m_inputsOf.assign(static_cast<std::size_t>(pages.size()), {});
    // One port per hit rectangle, as the blocks draw them; a held control
    // gets one rectangle per port when its block is made.
    const auto indexPorts = [this](int p, int b, FB_Base* block, const DB_FB_Control& control, int inputs,
                                   int outputs) {
        for (int k = 0; k < inputs; ++k) {
            const DB_Address_Sub_Group& variable = control.inputs[static_cast<std::size_t>(k)].variable;
            const Place place{p, b, k, block, &control};
            // An input goes into one map only, the address coming before the name. An output may
            // stand in both, and this split keeps such an output from meeting the same input
            // twice.
            if (variable.address().isSet()) {
                const DB_Address& a = variable.address();
                m_inputsByAddress[AddressKey{a.main, a.middle, a.sub}].push_back(place);
            } else if (PortLinkRules::beginsWithMarker(variable.comment())) {
                m_inputsByName[variable.comment()].push_back(place);
            } else {
                continue;
            }
            m_inputsOf[static_cast<std::size_t>(p)].push_back(place);
        }
        for (int i = 0; i < outputs; ++i) {
            const DB_FB_Control::PORT& port = control.outputs[static_cast<std::size_t>(i)];
            // An output that does not qualify enters neither the maps nor the page's list, so it
            // cannot form a pair from either direction.
            if (!PortLinkRules::outputQualifies(control.typeId, port))
                continue;
            const Place place{p, b, i, block, &control};
            const DB_Address& a = port.variable.address();
            if (a.isSet())
                m_outputsByAddress[AddressKey{a.main, a.middle, a.sub}].push_back(place);
            if (PortLinkRules::beginsWithMarker(port.variable.comment()))
                m_outputsByName[port.variable.comment()].push_back(place);
            m_outputsOf[static_cast<std::size_t>(p)].push_back(place);
        }
    };
    for (int p = 0; p < pages.size(); ++p) {
        const FB_Page* page = pages.at(p);
        const QList<FB_Base*>& blocks = page->blocks;
        m_blocks.push_back(blocks);
        m_built.push_back(page->isBuilt());
        // A page not built has no blocks with rectangles to count, so every port of its held
        // controls is indexed, with a null owner.
        if (!page->isBuilt()) {
            const std::vector<DB_FB_Control>& held = page->heldControls();
            for (std::size_t b = 0; b < held.size(); ++b) {
                const DB_FB_Control& control = held[b];
                indexPorts(p, static_cast<int>(b), nullptr, control, static_cast<int>(control.inputs.size()),
                           static_cast<int>(control.outputs.size()));
            }
            continue;
        }
        for (int b = 0; b < blocks.size(); ++b) {
            FB_Base* block = blocks.at(b);
            const DB_FB_Control& control = block->control();
            // The smaller of the two counts keeps the port number inside the control's list when
            // rectangles and ports differ in number.
            indexPorts(p, b, block, control,
                       std::min(block->inputRects().size(), static_cast<int>(control.inputs.size())),
                       std::min(block->outputRects().size(), static_cast<int>(control.outputs.size())));
        }
    }
    m_pages = pages;
    m_revision = changeCount();
    // The old pairs may point to blocks that are gone. No page has number -1, so painting a page
    // of the list collects them anew.
    m_pairsPage = -1;
}

void PortLinkIndex::collectPairs(int painted)
{
    m_pairs.clear();
    m_pairsPage = painted;
    if (painted < 0 || static_cast<std::size_t>(painted) >= m_outputsOf.size())
        return;
    // Lets the lookups below return a reference when nothing is found, without adding an empty
    // entry to a map.
    static const std::vector<Place> none;
    const auto inputsWith = [this](const ByAddress& byAddress, const DB_Address& a) -> const std::vector<Place>& {
        const auto found = byAddress.find(AddressKey{a.main, a.middle, a.sub});
        return found == byAddress.end() ? none : found->second;
    };
    const auto named = [](const ByName& byName, const std::string& name) -> const std::vector<Place>& {
        const auto found = byName.find(name);
        return found == byName.end() ? none : found->second;
    };
    const auto add = [this](const Place& out, const Place& in) {
        m_pairs.push_back(Pair{out.owner, out.port, out.page, out.block, in.owner, in.port, in.page, in.block,
                               out.control, in.control});
    };

    // Outputs on the painted page with their inputs anywhere; an output bound
    // to a tree variable shows nothing for inputs on other pages.
    for (const Place& out : m_outputsOf[static_cast<std::size_t>(painted)]) {
        const DB_Address_Sub_Group& variable = out.control->outputs[static_cast<std::size_t>(out.port)].variable;
        const bool bound = variable.address().isSet();
        const std::vector<Place>& byAddress = bound ? inputsWith(m_inputsByAddress, variable.address()) : none;
        const std::vector<Place>& byName = PortLinkRules::beginsWithMarker(variable.comment())
                                               ? named(m_inputsByName, variable.comment())
                                               : none;
        for (const std::vector<Place>* list : {&byAddress, &byName}) {
            for (const Place& in : *list) {
                // Controls are compared, not owners, because owners are null on pages not built.
                // With page 0 painted and an output there bound to 1/2/3, an input with 1/2/3 on
                // page 0 makes a pair and one on page 1 does not.
                if (in.control != out.control && (in.page == painted || !bound))
                    add(out, in);
            }
        }
    }
    // Inputs on the painted page with their outputs on other pages.
    for (const Place& in : m_inputsOf[static_cast<std::size_t>(painted)]) {
        const DB_Address_Sub_Group& variable = in.control->inputs[static_cast<std::size_t>(in.port)].variable;
        // An input in this list without an address has a marked name, or rebuild() would have
        // passed it over, so the name needs no second check.
        const std::vector<Place>& outputs = variable.address().isSet()
                                                ? inputsWith(m_outputsByAddress, variable.address())
                                                : named(m_outputsByName, variable.comment());
        for (const Place& out : outputs) {
            // Pairs with both ports on the painted page came from the first loop; taking them here
            // would draw them twice.
            if (out.page != painted)
                add(out, in);
        }
    }
    // The order of the walk over every output against every input.
    std::sort(m_pairs.begin(), m_pairs.end(), [](const Pair& a, const Pair& b) {
        // Sorting by positions and not by pointers gives the same order after every rebuild. With
        // page 1 painted, a pair whose output is on page 0 is found by the second loop but moves
        // ahead of those starting on page 1.
        return std::tie(a.sourcePage, a.sourceIndex, a.output, a.targetPage, a.targetIndex, a.input)
               < std::tie(b.sourcePage, b.sourceIndex, b.output, b.targetPage, b.targetIndex, b.input);
    });
}

const std::vector<PortLinkIndex::Pair>& PortLinkIndex::pairsFor(const QList<FB_Page*>& pages, int painted)
{
    // The rebuild has to come first, as it resets m_pairsPage and so forces the collecting below.
    // The returned reference is to a member that a later call may refill.
    if (!upToDate(pages))
        rebuild(pages);
    if (m_pairsPage != painted)
        collectPairs(painted);
    return m_pairs;
}
