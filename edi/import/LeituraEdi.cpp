/*
 * Turns the lines of a received EDI file into rows for the record tables. leArquivoEdi asks
 * reconheceTipo for the kind, brings the lines to their stored form, then walks them once and
 * hangs each record under the latest row of its parent code. The trees come from the constant
 * tables below, joined once with the field layouts into a catalogue that the accessors hand out by
 * reference. The rows returned point into that catalogue, which is never rebuilt once complete.
 */
#include "edi/import/LeituraEdi.h"

#include "shell/Notfis.h"

#include <QHash>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace cv::edi {

namespace {

// `codigos` must name a parent before its children, because the catalogue takes a parent's key
// columns from the entries already built.
struct Arvore {
    const char *tipo, *layout, *prefixo, *conjunto;
    // code, parent ("" the file)
    std::initializer_list<std::pair<const char *, const char *>> codigos;
};

// The trees of the four kinds; table names are the prefix and the code, except the one the
// CONEMB writer reads by its mixed-case name.
const Arvore kArvores[] = {
    {"NOTFIS", "notfis", "EDINOTFIS30AREG", "SQLDataSet_Registro",
     {{"000", ""}, {"310", "000"}, {"311", "310"}, {"312", "311"}, {"313", "312"}, {"314", "313"}, {"315", "313"},
      {"316", "313"}, {"317", "313"}, {"318", "310"}}},
    {"RELPEN", "relpen", "EDIRELPENREG", "SQLDataSet_RelPenReg", {{"000", ""}, {"370", "000"}, {"371", "370"}, {"372", "371"}}},
    {"PREFAT", "prefat", "EDIPREFATREG", "SQLDataSet_PreFatReg",
     {{"000", ""}, {"390", "000"}, {"391", "390"}, {"392", "391"}, {"393", "392"}, {"394", "393"}, {"395", "390"}}},
    {"RELCON", "relcon", "EDIRELCONREG", "SQLDataSet_RelConReg",
     {{"000", ""}, {"380", "000"}, {"381", "380"}, {"382", "381"}, {"383", "382"}, {"384", "382"}, {"385", "384"},
      {"386", "382"}, {"387", "386"}, {"388", "387"}}},
};

struct Catalogo {
    QHash<QString, QList<RegistroEdi>> porTipo;
    QList<RegistroEdi> todos;
};

const Catalogo &catalogo()
{
    // Built on the first call: C++ runs this initialiser once even when threads race for it, and
    // tries again on a later call if it throws.
    static const Catalogo c = [] {
        Catalogo out;
        for (const Arvore &a : kArvores) {
            const text::FileLayout &layout = layoutEdi(QLatin1String(a.layout));
            QList<RegistroEdi> lista;
            for (const auto &[codigo, pai] : a.codigos) {
                RegistroEdi r;
                r.tipo = QLatin1String(a.tipo);
                r.codigo = QLatin1String(codigo);
                r.pai = QLatin1String(pai);
                r.tabela = QLatin1String(a.prefixo) + r.codigo;
                if (r.tabela == QLatin1String("EDINOTFIS30AREG313"))
                    r.tabela = QStringLiteral("EdiNotFis30AReg313");
                r.conjunto = QLatin1String(a.conjunto) + r.codigo;
                // Points into a layout that layoutEdi keeps in its map and never removes, so the
                // pointer stays good while the catalogue is in use.
                r.layout = &layout.record(r.codigo);
                // The key columns are the parent's followed by the record's own: 312 gets
                // Sequencia000, Sequencia310, Sequencia311, Sequencia312. A parent missing from
                // `lista` at this point would leave the key without its ancestors.
                if (!r.pai.isEmpty())
                    for (const RegistroEdi &p : lista)
                        if (p.codigo == r.pai)
                            r.sequencias = p.sequencias;
                r.sequencias.append(QStringLiteral("Sequencia") + r.codigo);
                lista.append(r);
            }
            out.todos += lista;
            out.porTipo.insert(QLatin1String(a.tipo), lista);
        }
        return out;
    }();
    return c;
}

// Pads to five digits, so 7 gives "00007"; a number of more than five digits is kept whole.
QString sequencia(int n) { return QString::number(n).rightJustified(5, u'0'); }

}  // namespace

const text::FileLayout &layoutEdi(const QString &nome)
{
    // Main thread or the server's start: the first use loads, later uses only read.
    static std::map<QString, std::shared_ptr<const text::FileLayout>> carregados;
    static std::mutex trava;
    // The lock covers both the search and the load. The reference returned may be used after it is
    // released, since map entries are neither erased nor replaced. A load that throws adds no
    // entry, so the next call tries again.
    std::lock_guard lock(trava);
    auto it = carregados.find(nome);
    if (it == carregados.end())
        it = carregados.emplace(nome, text::FileLayout::load(QStringLiteral(":/edi/layouts/") + nome + QStringLiteral(".layout"))).first;
    return *it->second;
}

const QList<RegistroEdi> &registrosDoTipo(const QString &tipo)
{
    // An unknown kind gets this shared empty list, so callers can loop over the result without
    // testing it first.
    static const QList<RegistroEdi> nenhum;
    const auto &m = catalogo().porTipo;
    const auto it = m.constFind(tipo);
    return it == m.constEnd() ? nenhum : it.value();
}

const QList<RegistroEdi> &todosOsRegistros() { return catalogo().todos; }

TipoReconhecido reconheceTipo(const QStringList &linhas)
{
    // A "000" line gives no kind, as all four trees have that code, so the search goes on to the
    // first line that does. Later lines cannot change the answer.
    for (const QString &l : linhas) {
        const QStringView c = QStringView(l).left(3);
        if (c == u"310" || c == u"311")
            return {QStringLiteral("NOTFIS"), false};
        if (c == u"010")
            return {QStringLiteral("NOTFIS"), true};
        if (c == u"370")
            return {QStringLiteral("RELPEN"), false};
        if (c == u"380")
            return {QStringLiteral("RELCON"), false};
        if (c == u"390")
            return {QStringLiteral("PREFAT"), false};
    }
    return {};
}

ArquivoLido leArquivoEdi(const QString &chave0, const QStringList &linhas, QDate hoje, int largura)
{
    ArquivoLido out;
    const TipoReconhecido tipo = reconheceTipo(linhas);
    out.tipo = tipo.tipo;
    out.linhas.reserve(linhas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString l = linhas[i];
        // Conversion comes before the cut to `largura`, so the limit applies to the converted
        // text, and the record pass below reads just what is stored.
        if (tipo.notfis10) {
            try {
                l = shell::ConverteNotfis(QStringLiteral("NOTFIS 1.0"), l, hoje);
            } catch (const shell::ErroDeData &) {
                // One bad date ends the whole read: the caller gets the line number, counted from
                // 1, and no partial result.
                throw std::runtime_error(QString::fromUtf8("Linha %1 do arquivo: data inválida").arg(i + 1).toStdString());
            }
        }
        if (l.size() > largura)
            l.truncate(largura);
        out.linhas.append(l);
    }

    // Every code's record; a header goes to the table of the file's kind.
    QHash<QString, const RegistroEdi *> porCodigo;
    // Codes other than "000" belong to one tree each, so the code alone finds the record. "000" is
    // in all four and is settled by the file's kind; with no kind, `cabecalho` stays null and
    // header lines give no row.
    for (const RegistroEdi &r : todosOsRegistros())
        if (r.codigo != QLatin1String("000"))
            porCodigo.insert(r.codigo, &r);
    const RegistroEdi *cabecalho = nullptr;
    for (const RegistroEdi &r : registrosDoTipo(out.tipo))
        if (r.codigo == QLatin1String("000"))
            cabecalho = &r;

    // The latest row of each code: its key values; and how many children each row has of each code.
    QHash<QString, QStringList> ultimaChave;                  // code -> sequences of its latest row
    QHash<QString, int> filhos;                               // parent row's key + child code -> count
    for (qsizetype i = 0; i < out.linhas.size(); ++i) {
        const QString &l = out.linhas[i];
        const QString codigo = l.left(3);
        const RegistroEdi *r = codigo == QLatin1String("000") ? cabecalho : porCodigo.value(codigo);
        if (!r)
            continue;
        QStringList chaveDoPai;
        if (!r->pai.isEmpty()) {
            // A child of the header hangs under the file's header, whichever table that went to.
            const auto it = ultimaChave.constFind(r->pai);
            // The refused record is not entered in `ultimaChave`, so records that depend on it are
            // refused in turn, each with its own remark.
            if (it == ultimaChave.constEnd()) {
                out.observacoes.append(QString::fromUtf8("Linha %1: registro %2 sem o registro %3 que o antecede; não foi gravado")
                                           .arg(i + 1)
                                           .arg(codigo, r->pai));
                continue;
            }
            chaveDoPai = it.value();
        }
        const QString grupo = chaveDoPai.join(u'|') + u'#' + codigo;
        const int n = ++filhos[grupo];
        QStringList chave = chaveDoPai;
        chave.append(sequencia(n));
        // A new row ends the branches under the row it replaces at its level.
        ultimaChave.insert(codigo, chave);

        LinhaDeRegistro row;
        row.registro = r;
        const auto &campos = r->layout->fields();
        row.colunas.reserve(1 + chave.size() + qsizetype(campos.size()));
        row.valores.reserve(row.colunas.capacity());
        row.colunas.append(QStringLiteral("Chave"));
        row.valores.append(chave0);
        // `chave` and `r->sequencias` both grow by one entry per level along the same chain of
        // parents, so one index serves both.
        for (qsizetype k = 0; k < chave.size(); ++k) {
            row.colunas.append(r->sequencias[k]);
            row.valores.append(chave[k]);
        }
        text::ParsedRecord lido(*r->layout, QStringView(l), int(i + 1), r->tabela);
        lido.setLenient(true);
        for (size_t k = 0; k < campos.size(); ++k) {
            row.colunas.append(campos[k].name);
            row.valores.append(lido.value(int(k)));
        }
        out.registros.append(std::move(row));
    }
    return out;
}

}  // namespace cv::edi
