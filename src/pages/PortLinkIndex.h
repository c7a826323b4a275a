#pragma once

// The links one program page draws, found without walking every output of
// the project against every input: inputs and outputs are indexed by group
// address and by internal connection name. The index is made anew when a
// binding, a block or a page may have changed; the pairs keep the order of
// that full walk (pages in tab order, blocks in page order, outputs, then
// the same for the inputs), so wires overlap as they always did.

#include <QList>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class DB_FB_Control;
class FB_Base;
class FB_Page;

class PortLinkIndex
{
public:
    // One output-input pair the painted page draws something for. A page
    // not built yet takes part with the controls it holds: its side of a
    // pair has no block, only the control.
    struct Pair {
        FB_Base* source;  //!< block of the output; null on a page not built yet
        int output;       //!< output index
        int sourcePage;   //!< index of its page in the page list
        int sourceIndex;  //!< index of the block in its page's block list
        FB_Base* target;  //!< block of the input; null on a page not built yet
        int input;        //!< input index
        int targetPage;   //!< index of its page in the page list
        int targetIndex;  //!< index of the block in its page's block list
        const DB_FB_Control* sourceControl; //!< the output's control, of its block or held
        const DB_FB_Control* targetControl; //!< the input's control, of its block or held
    };

    // Every binding change marks its page modified, every block made or
    // destroyed tells its page: both call this, and every index is made
    // anew at its next use.
    static void noteChanged();

    // The pairs page `painted` of `pages` (program pages in tab order) draws:
    // both ports on it, or one on it and the other elsewhere (an output
    // bound to a tree variable names no page of its inputs: those pairs are
    // left out).
    const std::vector<Pair>& pairsFor(const QList<FB_Page*>& pages, int painted);

private:
    struct Place {
        int page;
        int block;
        int port;
        FB_Base* owner;                //!< null on a page not built yet
        const DB_FB_Control* control;  //!< the owner's, or the held one
    };
    struct AddressKey {
        int main;
        int middle;
        int sub;
        bool operator==(const AddressKey& other) const
        {
            return main == other.main && middle == other.middle && sub == other.sub;
        }
    };
    struct AddressHash {
        std::size_t operator()(const AddressKey& key) const;
    };
    using ByAddress = std::unordered_map<AddressKey, std::vector<Place>, AddressHash>;
    using ByName = std::unordered_map<std::string, std::vector<Place>>;

    bool upToDate(const QList<FB_Page*>& pages) const;
    void rebuild(const QList<FB_Page*>& pages);
    void collectPairs(int painted);

    std::uint64_t m_revision = 0;           //!< the change count the index was made at; 0 never made
    QList<FB_Page*> m_pages;                //!< the page list it was made from
    std::vector<QList<FB_Base*>> m_blocks;  //!< each page's block list it was made from
    std::vector<bool> m_built;              //!< each page was built when it was made
    ByAddress m_inputsByAddress;            //!< bound inputs
    ByName m_inputsByName;                  //!< unbound inputs with an internal connection name
    ByAddress m_outputsByAddress;           //!< qualifying bound outputs
    ByName m_outputsByName;                 //!< qualifying outputs with an internal connection name
    std::vector<std::vector<Place>> m_outputsOf; //!< per page: its qualifying outputs in order
    std::vector<std::vector<Place>> m_inputsOf;  //!< per page: its indexed inputs in order
    int m_pairsPage = -1;                   //!< the page m_pairs were collected for
    std::vector<Pair> m_pairs;
};
