/*
 * Supplies the small MDF-e routines: conversions between codes and texts, batch count checks, a
 * mask test, path helpers and two functions that cut elements out of an XML text. Cutting takes
 * two passes: the parser first confirms that the text is well-formed, then a hand-written scanner
 * finds the character offsets of its elements in the same string. The result is therefore a slice
 * of the input and not a reserialization. The path helpers lean on the CT-e utilities and report
 * their own refusals as MDF-e exceptions. No state is kept between calls.
 */
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"

#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace cv::fiscal::mdfe {

namespace {

// Entries are kept as name=value text because CodigoDaUFMDFe joins them into lines and looks the
// code up by name.
const char *const kCodigosUFMDFe[] = {"AC=12", "AL=27", "AP=16", "AM=13", "BA=29", "CE=23", "DF=53",
                                      "ES=32", "GO=52", "MA=21", "MT=51", "MS=50", "MG=31", "PA=15",
                                      "PB=25", "PR=41", "PE=26", "PI=22", "RJ=33", "RN=24", "RS=43",
                                      "RO=11", "RR=14", "SC=42", "SP=35", "SE=28", "TO=17", "AN=91"};

// The span is half-open, so fim - inicio is the length to pass to mid(). In "<a><b/></a>" the
// element b has inicio 3, fim 7 and profundidade 1, while a has 0, 11 and 0.
struct ElementoMDFeNoTexto
{
    QString nomeLocal;
    qsizetype inicio = 0;
    qsizetype fim = 0;        // one past the element's last character
    int profundidade = 0;     // the root is 0
};

// Drops a namespace prefix up to the first colon: "ds:Signature" gives "Signature", and a name
// without a colon comes back unchanged.
QString nomeLocalMDFe(const QString &nome)
{
    const qsizetype dois = nome.indexOf(QLatin1Char(':'));
    return dois < 0 ? nome : nome.mid(dois + 1);
}

// Every element's span in the text, in document order. Only called on text the parser
// accepted, so the tags are balanced.
QList<ElementoMDFeNoTexto> elementosMDFeNoTexto(const QString &xml)
{
    QList<ElementoMDFeNoTexto> out;
    // Stack of the start tags still waiting for their end tag, each with the offset of its "<".
    QList<QPair<QString, qsizetype>> abertos;
    const qsizetype n = xml.size();
    qsizetype i = 0;
    // Returns the index just past the terminator, or n when there is none, which ends the outer
    // loop.
    auto pular = [&](const QString &fecho, qsizetype de) {
        const qsizetype j = xml.indexOf(fecho, de);
        return j < 0 ? n : j + fecho.size();
    };
    while (i < n) {
        if (xml.at(i) != QLatin1Char('<')) {
            ++i;
            continue;
        }
        // The order of these tests matters. Comments and CDATA must be recognized before the
        // general "<!" case, which stops at the first ">", because both may contain ">" or text
        // that looks like tags.
        if (xml.mid(i, 2) == QLatin1String("<?")) {
            i = pular(QStringLiteral("?>"), i + 2);
        } else if (xml.mid(i, 4) == QLatin1String("<!--")) {
            i = pular(QStringLiteral("-->"), i + 4);
        } else if (xml.mid(i, 9) == QLatin1String("<![CDATA[")) {
            i = pular(QStringLiteral("]]>"), i + 9);
        } else if (xml.mid(i, 2) == QLatin1String("<!")) {
            i = pular(QStringLiteral(">"), i + 2);
        } else if (xml.mid(i, 2) == QLatin1String("</")) {
            const qsizetype fim = pular(QStringLiteral(">"), i + 2);
            if (abertos.isEmpty())
                return {};
            // The name comes from the start tag. After the pop the stack holds only the ancestors,
            // so its size is the element's depth.
            const auto [nome, inicio] = abertos.takeLast();
            out.append({nomeLocalMDFe(nome), inicio, fim, int(abertos.size())});
            i = fim;
        } else {
            qsizetype j = i + 1;
            // Holds the quote character while inside an attribute value, where ">" is legal: in
            // `<a b="x>y">` the tag ends at the second ">". The other kind of quote inside a value
            // is plain text.
            QChar aspas;
            for (; j < n; ++j) {
                const QChar c = xml.at(j);
                if (!aspas.isNull()) {
                    if (c == aspas)
                        aspas = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    aspas = c;
                } else if (c == QLatin1Char('>')) {
                    break;
                }
            }
            if (j >= n)
                return {};
            // The name ends at white space, at "/" or at the closing ">", so "<b/>" and "<b
            // x='1'>" both give "b".
            qsizetype k = i + 1;
            while (k < j && !xml.at(k).isSpace() && xml.at(k) != QLatin1Char('/'))
                ++k;
            const QString nome = xml.mid(i + 1, k - i - 1);
            // A self-closing element is complete at once and never enters the stack; the current
            // stack size is already its depth.
            if (xml.at(j - 1) == QLatin1Char('/'))
                out.append({nomeLocalMDFe(nome), i, j + 1, int(abertos.size())});
            else
                abertos.append({nome, i});
            i = j + 1;
        }
    }
    // Elements are appended as they close, so children come before their parents: "<a><b/></a>"
    // yields b, then a. Sorting by start offset restores document order, and no two elements share
    // a start.
    std::sort(out.begin(), out.end(), [](const ElementoMDFeNoTexto &a, const ElementoMDFeNoTexto &b) { return a.inicio < b.inicio; });
    return out;
}

// The UTF-8 bytes serve only this check; the scanner's offsets count QString characters and must
// be applied to the QString.
bool bemFormadoMDFe(const QString &xml) { return cv::xml::Document::isWellFormed(xml.toUtf8()); }

}  // namespace

// Sending has no operation name and gives an empty string, as does a value outside the
// enumeration.
QString NomeDaOperacaoMDFe(TTipoOperacaoMDFe operacao)
{
    switch (operacao) {
    case TTipoOperacaoMDFe::toEnvio:
        return {};
    case TTipoOperacaoMDFe::toConsultaRecibo:
        return QStringLiteral("ConsultarReciboMDFe");
    case TTipoOperacaoMDFe::toConsulta:
        return QStringLiteral("ConsultarMDFe");
    case TTipoOperacaoMDFe::toCancelamento:
        return QStringLiteral("CancelamentoMDFe");
    case TTipoOperacaoMDFe::toEncerramento:
        return QStringLiteral("EncerramentoMDFe");
    case TTipoOperacaoMDFe::toStatusServico:
        return QStringLiteral("StatusDoServicoMDFe");
    case TTipoOperacaoMDFe::toInclusaoCondutor:
        return QStringLiteral("InclusaoCondutorMDFe");
    }
    return {};
}

// Appends to the list without clearing it, so entries already there stay in front.
void PreencherCodigosUF(QStringList &lista)
{
    for (const char *linha : kCodigosUFMDFe)
        lista << QString::fromLatin1(linha);
}

QString CodigoDaUFMDFe(const QString &uf)
{
    QStringList lista;
    PreencherCodigosUF(lista);
    return Utilitarios().NameValue(lista.join(QLatin1Char('\n')), uf);
}

int ContarMDFe(const QString &xml)
{
    QStringList nos;
    // Matching on local-name() finds the element at any depth and under any prefix or namespace,
    // which is why no namespace declaration is passed.
    Utilitarios().SelectNodes(xml, QStringLiteral("//*[local-name()=\"infMDFe\"]"), nos, {}, 0);
    return int(nos.size());
}

int ContarMDFe(const cv::xml::Document &doc)
{
    return int(doc.elementsByLocalName(QStringLiteral("infMDFe")).size());
}

namespace {
// Accepts from 1 to kMaximoDeMDFeNoLote documents. With the limit at 1, a count of 2 raises the
// maximum exception and 0 the minimum one.
void verificaQuantidadeDeMDFe(int quantidade)
{
    if (quantidade > kMaximoDeMDFeNoLote)
        throw EfdMDFeTamanhoMaximoException(QStringLiteral("O Lote não pode possuir mais de %1 nota.").arg(kMaximoDeMDFeNoLote));
    if (quantidade == 0)
        throw EfdMDFeTamanhoMinimoException(QStringLiteral("Não foi encontrada nenhuma MDF-e no arquivo"));
}
}  // namespace

void VerificarQuantidadeNoLote(const QString &xml) { verificaQuantidadeDeMDFe(ContarMDFe(xml)); }
void VerificarQuantidadeNoLote(const cv::xml::Document &doc) { verificaQuantidadeDeMDFe(ContarMDFe(doc)); }

// The comparison is exact: "1.00" is accepted, while "1.0" or "1.00" with a trailing space raises
// the exception.
TVersaoManualMDFe TextoParaVersaoManualMDFe(const QString &texto)
{
    if (texto == kVersaoMDFe)
        return TVersaoManualMDFe::vm10;
    throw EfdMDFeVersaoManualException(
        QStringLiteral("Versão do Manual informada: %1 não é suportada. \rUtilize: 1.00").arg(texto));
}

QString VersaoManualMDFeParaTexto(TVersaoManualMDFe versao)
{
    switch (versao) {
    case TVersaoManualMDFe::vm10:
        return kVersaoMDFe;
    }
    return {};
}

// Never fails: "paisagem" in any case gives 2, and everything else, empty text included, gives 1.
int TextoParaOrientacao(const QString &texto)
{
    return texto.compare(QLatin1String("PAISAGEM"), Qt::CaseInsensitive) == 0 ? 2 : 1;
}

// Stricter than its inverse: a number other than 1 or 2 gives an empty text and not the portrait
// default.
QString OrientacaoParaTexto(int orientacao)
{
    if (orientacao == 1)
        return QStringLiteral("Retrato");
    if (orientacao == 2)
        return QStringLiteral("Paisagem");
    return {};
}

// Compares position by position against explicit ASCII ranges, so accented letters and non-ASCII
// digits fail. "##-@" accepts "12-A" and refuses "12-a"; two empty strings match.
bool ConfereMascara(const QString &texto, const QString &mascara)
{
    if (texto.size() != mascara.size())
        return false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        const QChar m = mascara.at(i);
        bool ok;
        if (m == QLatin1Char('#'))
            ok = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        else if (m == QLatin1Char('&'))
            ok = c >= QLatin1Char('a') && c <= QLatin1Char('z');
        else if (m == QLatin1Char('@'))
            ok = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        else
            ok = c == m;
        if (!ok)
            return false;
    }
    return true;
}

void AjustarTamanhoDosCamposMDFe(cv::data::ClientDataSet &dataSet)
{
    for (auto &def : dataSet.fieldDefs())
        if (def.name.compare(QLatin1String("infAdFisco_79"), Qt::CaseInsensitive) == 0
            || def.name.compare(QLatin1String("infCpl_80"), Qt::CaseInsensitive) == 0)
            def.size = 2000;
}

// Takes the elements at depth 1, each with its whole subtree. Text and comments lying between them
// are not returned.
QStringList ElementosFilhosDaRaiz(const QString &xml)
{
    if (!bemFormadoMDFe(xml))
        return {};
    QStringList out;
    for (const ElementoMDFeNoTexto &e : elementosMDFeNoTexto(xml))
        if (e.profundidade == 1)
            out << xml.mid(e.inicio, e.fim - e.inicio);
    return out;
}

// The name is compared case-sensitively and without prefix, and the root itself can match. Since
// the list is in document order, an outer element wins over one of the same name nested in it.
QString PrimeiroElementoComoTexto(const QString &xml, const QString &nomeLocal)
{
    if (!bemFormadoMDFe(xml))
        return {};
    for (const ElementoMDFeNoTexto &e : elementosMDFeNoTexto(xml))
        if (e.nomeLocal == nomeLocal)
            return xml.mid(e.inicio, e.fim - e.inicio);
    return {};
}

// ---- TfdMDFeUtils -------------------------------------------------------------------

QString TfdMDFeUtils::ResolverCaminho(const QString &caminho)
{
    // An empty path stays empty and is not resolved to a folder.
    if (caminho.isEmpty())
        return {};
    try {
        return Utilitarios().NormalizeComponentPath(caminho);
    } catch (const UtilitariosError &) {
        throw EfdMDFeException(QStringLiteral("O caminho %1 está fora da pasta de instalação.").arg(caminho));
    }
}

bool TfdMDFeUtils::PastaExiste(const QString &caminho) { return TfdCTEUtils::PastaExiste(caminho); }

QString TfdMDFeUtils::PastaDoPrograma()
{
    QString pasta = QDir::toNativeSeparators(cv::os::installFolder());
    // The separator is added before the check and stays in the result, so a caller can append a
    // file name directly.
    IncluirBarraFinal(pasta);
    if (!PastaExiste(pasta))
        throw EfdMDFeDirNotFoundException(QStringLiteral("Não foi possível encontrar o Diretório Atual: %1").arg(pasta));
    return pasta;
}

void TfdMDFeUtils::IncluirBarraFinal(QString &caminho) { cv::fiscal::IncluirBarraFinal(caminho); }

QString TfdMDFeUtils::PastaEspecial(int tipo)
{
    // Checked before delegating so that a bad value raises the MDF-e exception: 0 to 4 go through,
    // while -1 or 5 is refused here.
    if (tipo < 0 || tipo > 4)
        throw EfdMDFeException::CreateFmt(QStringLiteral("Valor inesperado %s. Utilize: %s"),
                                          {QString::number(tipo), QStringLiteral("0,1,2,3 ou 4")});
    return TfdCTEUtils::PastaEspecial(tipo);
}

}  // namespace cv::fiscal::mdfe
