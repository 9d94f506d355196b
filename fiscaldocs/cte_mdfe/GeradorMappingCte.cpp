/*
 * Builds the text of a CT-e mapping file by walking the layout's schemas and numbering the nodes
 * met. layoutDaVersao picks the schemas, then one Numeracao per part drives a PercursoDoEsquema,
 * which calls back for names and reports entering and leaving elements. The walks must run in the
 * order batch, modal parts, DACTE, since each hands its last number to the next. Lines are
 * gathered only after the walks are done, so a missing schema raises before any text exists.
 */
#include "fiscaldocs/cte_mdfe/GeradorMappingCte.h"

#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/PercursoDoEsquema.h"

#include <algorithm>
#include <deque>

namespace cv::fiscal {

namespace {

// The parts of one layout: which schema and root element each section reads.
struct ParteDoLayout
{
    QString secao, arquivo, elemento;
};

// envio and dacte are schema file names; modais keeps the order in which the modal parts are
// numbered and written, and validacao pairs a command with its schema file.
struct LayoutCte
{
    QString envio, dacte;
    QList<ParteDoLayout> modais;
    QList<QPair<QString, QString>> validacao;
};

// Everything but "2.00" takes the else branch, so a version added to VersoesDoMappingCte gets the
// "enviCte" spelling and no EVENTO entry unless it is handled here. The letter case differs
// between the branches and matters on a case-sensitive file system.
LayoutCte layoutDaVersao(const QString &versao)
{
    // For "1.04" this is "_v1.04.xsd", which makes the batch file "enviCte_v1.04.xsd".
    const QString v = QStringLiteral("_v") + versao + QStringLiteral(".xsd");
    LayoutCte l;
    if (versao == QLatin1String("2.00")) {
        l.envio = QStringLiteral("enviCTe") + v;
        l.validacao = {{QStringLiteral("STATUS"), QStringLiteral("consStatServCTe") + v},
                       {QStringLiteral("ENVIO"), QStringLiteral("enviCTe") + v},
                       {QStringLiteral("CONSULTARECIBO"), QStringLiteral("consReciCTe") + v},
                       {QStringLiteral("INUTILIZACAO"), QStringLiteral("inutCTe") + v},
                       {QStringLiteral("EVENTO"), QStringLiteral("eventoCTe") + v}};
    } else {
        l.envio = QStringLiteral("enviCte") + v;
        l.validacao = {{QStringLiteral("STATUS"), QStringLiteral("consStatServCte") + v},
                       {QStringLiteral("ENVIO"), QStringLiteral("enviCte") + v},
                       {QStringLiteral("CONSULTARECIBO"), QStringLiteral("consReciCte") + v},
                       {QStringLiteral("INUTILIZACAO"), QStringLiteral("inutCte") + v}};
    }
    l.dacte = QStringLiteral("procCTe") + v;
    // 1.03 leaves modais empty, 1.04 gets five modal parts and 2.00 a sixth. With none, the DACTE
    // numbering goes on straight from the batch's.
    if (versao != QLatin1String("1.03")) {
        l.modais = {{QStringLiteral("MODAL_RODO"), QStringLiteral("cteModalRodoviario") + v, QStringLiteral("rodo")},
                    {QStringLiteral("MODAL_AEREO"), QStringLiteral("cteModalAereo") + v, QStringLiteral("aereo")},
                    {QStringLiteral("MODAL_AQUAV"), QStringLiteral("cteModalAquaviario") + v, QStringLiteral("aquav")},
                    {QStringLiteral("MODAL_FERROV"), QStringLiteral("cteModalFerroviario") + v, QStringLiteral("ferrov")},
                    {QStringLiteral("MODAL_DUTO"), QStringLiteral("cteModalDutoviario") + v, QStringLiteral("duto")}};
        if (versao == QLatin1String("2.00"))
            l.modais.append({QStringLiteral("MODAL_MULTIMODAL"), QStringLiteral("cteMultiModal") + v,
                             QStringLiteral("multimodal")});
    }
    return l;
}

// How a part is numbered: the batch numbers from infCte = 1 and keeps bare names above it;
// a modal part numbers everything from where the batch stopped; the DACTE part numbers its
// infCte as the batch does and the nodes above it from where the modal parts stopped.
enum class RegimeDeNumeracao { Lote, Modal, Dacte };

// The CT-e schemas import the signature's: its element is walked (and left out by its path).
void faltaNoEsquema(const QString &mensagem) { throw EfdException(mensagem); }

// One walk of an element: the field lines (name=XPath) and the repeating datasets met.
class Numeracao : public RegraDeNumeracao
{
public:
    // m_percurso is declared first, so it receives *this before the other members are built; the
    // walk itself waits for percorrer, when all of them exist. A modal part starts inside, with
    // its counter at ultimo, so infCte switches nothing there.
    Numeracao(const DefinicoesDoEsquema &defs, RegimeDeNumeracao regime, int ultimo, QStringList ignorados)
        : m_percurso(defs, *this), m_regime(regime), m_ultimoFora(ultimo), m_dentro(regime == RegimeDeNumeracao::Modal),
          m_ignorados(std::move(ignorados))
    {
        if (regime == RegimeDeNumeracao::Modal)
            m_ultimoDentro = ultimo;
    }

    void percorrer(const QString &raiz) { m_percurso.percorrer(raiz); }
    // The number the next part goes on from. The batch counts only inside infCte; a modal part
    // that names nothing returns the number it was given.
    int ultimo() const { return m_regime == RegimeDeNumeracao::Lote ? m_ultimoDentro : std::max(m_ultimoDentro, m_ultimoFora); }
    const QStringList &campos() const { return m_percurso.campos; }
    const QStringList &dataSets() const { return m_percurso.grupos; }

private:
    // Compares the whole path, so a Signature at another place is not left out by it.
    bool pulaCaminho(const QString &caminho) override { return m_ignorados.contains(caminho); }
    // Pushes one flag per element, true only for the infCte that opened the numbering. An infCte
    // nested in it pushes false, so leaving the inner one keeps m_dentro on.
    void entra(const QString &nome, bool) override
    {
        const bool entra = !m_dentro && nome == QLatin1String("infCte");
        if (entra)
            m_dentro = true;
        m_entradas.append(entra);
    }
    void sai() override
    {
        if (m_entradas.takeLast())
            m_dentro = false;
    }
    // Two counters keep the DACTE's halves apart: with ultimo at 900, the first node named outside
    // infCte ends in "_901" while the first one inside ends in "_1", as in the batch. The
    // increment comes first, so a counter holds the last number given out.
    QString nomeDe(const QString &nome) override
    {
        if (m_dentro)
            return nome + QLatin1Char('_') + QString::number(++m_ultimoDentro);
        if (m_regime == RegimeDeNumeracao::Dacte)
            return nome + QLatin1Char('_') + QString::number(++m_ultimoFora);
        return nome;
    }

    PercursoDoEsquema m_percurso;
    RegimeDeNumeracao m_regime;
    int m_ultimoDentro = 0, m_ultimoFora;
    bool m_dentro;
    QStringList m_ignorados;
    QList<bool> m_entradas;
};

void bannerDoMapping(QStringList &linhas, const QString &titulo)
{
    const QString estrelas = QStringLiteral(";") + QString(99, QLatin1Char('*'));
    linhas << estrelas << QStringLiteral(";") + titulo << estrelas;
}

// The [comandos] words: INCLUIR/SALVAR for a CT-e, INCLUIR/SALVAR + the part's name for the
// others; a modal part's datasets are named with their group, since two groups may share one.
// A name met twice in one part (infUnidCarga under each document kind) is one dataset.
void comandosDoMapping(QStringList &linhas, const QString &grupo, const QStringList &dataSets, QStringList &palavras)
{
    QStringList vistos;
    for (const QString &d : dataSets) {
        if (d == grupo || vistos.contains(d))
            continue;   // the batch and each modal root get their record from the CT-e itself
        vistos.append(d);
        if (d == QLatin1String("CTe")) {
            linhas << QStringLiteral("CTe.Insert=INCLUIR") << QStringLiteral("CTe.Post=SALVAR");
            continue;
        }
        // A dataset "lacre" in group "aquav" gives "aquav.lacre.Insert=INCLUIRLACRE" while the
        // word is free; if an earlier part took LACRE, the word becomes AQUAVLACRE. palavras is
        // shared by the calls for all parts, so their order decides which one gets the short word.
        QString palavra = d.toUpper();
        if (palavras.contains(palavra))
            palavra = grupo.toUpper() + palavra;
        palavras.append(palavra);
        const QString prefixo = grupo == QLatin1String("enviCTe") ? d : grupo + QLatin1Char('.') + d;
        linhas << prefixo + QStringLiteral(".Insert=INCLUIR") + palavra
               << prefixo + QStringLiteral(".Post=SALVAR") + palavra;
    }
}

// Keys without a value are written too, and the final empty string leaves a blank line after the
// section.
void secaoDeConfiguracao(QStringList &linhas, const QString &secao, const QString &arquivo, const QString &elemento,
                  const QString &ignorados)
{
    linhas << QStringLiteral("[") + secao + QStringLiteral("]") << QStringLiteral("XsdFile=") + arquivo
           << QStringLiteral("XSDElementName=") + elemento << QStringLiteral("XSDStartNode=")
           << QStringLiteral("IgnoredXPaths=") + ignorados << QStringLiteral("UseNamespacePrefixes=0")
           << QStringLiteral("XMLHeader=") << QStringLiteral("RootAttributes=") << QString();
}

}  // namespace

const QStringList &VersoesDoMappingCte()
{
    static const QStringList versoes{QStringLiteral("1.03"), QStringLiteral("1.04"), QStringLiteral("2.00")};
    return versoes;
}

QString GerarMappingCte(const QString &pastaEsquemas, const QString &versao)
{
    if (!VersoesDoMappingCte().contains(versao))
        throw EfdException(QStringLiteral("Versão de layout sem mapeamento: %1").arg(versao));
    const LayoutCte layout = layoutDaVersao(versao);
    const QString assinaturaEnvio = QStringLiteral("enviCTe/CTe/Signature");
    // Split at ';' for the walk and written whole to IgnoredXPaths, so both leave out the same
    // nodes.
    const QString assinaturasDacte = QStringLiteral("cteProc/CTe/Signature;cteProc/protCTe/Signature");

    const DefinicoesDoEsquema envio(pastaEsquemas, layout.envio, true, faltaNoEsquema);
    Numeracao lote(envio, RegimeDeNumeracao::Lote, 0, {assinaturaEnvio});
    lote.percorrer(QStringLiteral("enviCTe"));
    int ultimo = lote.ultimo();
    // A deque leaves its elements where they are when it grows at the end, and emplace_back builds
    // them in place. Each Numeracao hands its walker a schema and itself by reference, so a
    // container that moved them could leave those references dangling.
    std::deque<DefinicoesDoEsquema> esquemasModais;
    std::deque<Numeracao> numeracoesModais;
    for (const ParteDoLayout &m : layout.modais) {
        esquemasModais.emplace_back(pastaEsquemas, m.arquivo, true, faltaNoEsquema);
        numeracoesModais.emplace_back(esquemasModais.back(), RegimeDeNumeracao::Modal, ultimo, QStringList());
        Numeracao &n = numeracoesModais.back();
        n.percorrer(m.elemento);
        // If the batch ends at 700 and the first modal part at 740, the second starts at 741;
        // after the loop, ultimo is where the DACTE's outer nodes go on from.
        ultimo = n.ultimo();
    }
    const DefinicoesDoEsquema proc(pastaEsquemas, layout.dacte, true, faltaNoEsquema);
    Numeracao dacte(proc, RegimeDeNumeracao::Dacte, ultimo, assinaturasDacte.split(QLatin1Char(';')));
    dacte.percorrer(QStringLiteral("cteProc"));

    QStringList l;
    bannerDoMapping(l, QStringLiteral("        ARQUIVO DE MAPEAMENTO - CT-e ") + versao);
    l << QStringLiteral("; Gerado a partir dos esquemas oficiais do layout por cv_gerar_mapping_cte; nao editar a mao.") << QString();
    bannerDoMapping(l, QStringLiteral("Configuracoes para a geracao do XML"));
    secaoDeConfiguracao(l, QStringLiteral("XMLENVIO"), layout.envio, QStringLiteral("enviCTe"), assinaturaEnvio);
    for (const ParteDoLayout &m : layout.modais)
        secaoDeConfiguracao(l, m.secao, m.arquivo, m.elemento, QString());
    secaoDeConfiguracao(l, QStringLiteral("DACTE"), layout.dacte, QStringLiteral("cteProc"), assinaturasDacte);

    bannerDoMapping(l, QStringLiteral("Nomes dos comandos para os respectivos datasets (para uso nos arquivos TX2)"));
    l << QStringLiteral("[comandos]");
    QStringList palavras;
    comandosDoMapping(l, QStringLiteral("enviCTe"), lote.dataSets(), palavras);
    // numeracoesModais was filled by a loop over layout.modais, so index i means the same part in
    // both.
    for (qsizetype i = 0; i < layout.modais.size(); ++i)
        comandosDoMapping(l, layout.modais[i].elemento, numeracoesModais[size_t(i)].dataSets(), palavras);
    l << QString();

    bannerDoMapping(l, QStringLiteral("Esquemas de validacao de cada comando"));
    l << QStringLiteral("[ValidarXML]");
    for (const auto &[comando, arquivo] : layout.validacao)
        l << comando + QLatin1Char('=') + arquivo;
    l << QString();

    bannerDoMapping(l, QStringLiteral("Nomes dos Campos do XML"));
    l << QStringLiteral("[enviCTe]") << lote.campos() << QString();
    for (qsizetype i = 0; i < layout.modais.size(); ++i)
        l << QStringLiteral("[") + layout.modais[i].elemento + QStringLiteral("]") << numeracoesModais[size_t(i)].campos()
          << QString();
    l << QStringLiteral("[cteProc]") << dacte.campos();
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace cv::fiscal
