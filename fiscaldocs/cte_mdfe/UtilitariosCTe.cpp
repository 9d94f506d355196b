/*
 * Builds CT-e access keys, cuts documents and values out of XML, SOAP answers and batches, and
 * moves text between memory and files. The key routines check their fields, pad and join them, and
 * append the digit from DigitoVerificador. File access goes through TfdCTEUtils, which waits for a
 * held file and then uses TfdStringStream to read or TfdStringList to write. Answers are searched
 * as plain XML first and, when that gives nothing, as XML escaped inside the answer. Failures
 * found here mostly become EfdCTe exceptions, while file errors raised by the text classes stay
 * std::runtime_error.
 */
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"

#include "platform/data/ClientDataSet.h"
#include "platform/os/FileLock.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/Windows1252.h"
#include "platform/xml/XmlDocument.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>

#include <stdexcept>

namespace cv::fiscal {

namespace {

const QString kComAcento = QStringLiteral(u"áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇºª");

QString decodeFile(const QByteArray &bytes)
{
    // The decoder converts only when its result is turned into a QString, so text must be built
    // before hasError is asked. One invalid sequence is enough to have the whole input read again
    // as Windows-1252; the two encodings are not mixed within one call.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? cv::text::fromWindows1252(bytes) : text;
}

// Takes a copy because IncluirBarraFinal edits its argument in place.
QString comBarraFinal(QString folder)
{
    IncluirBarraFinal(folder);
    return folder;
}

// Blocks the calling thread, testing the lock about every 100 ms. The lock is tested before the
// deadline, so a wait of zero still succeeds on a free file and raises at once on a held one.
void esperarArquivoLivre(const QString &arquivo, std::chrono::milliseconds espera)
{
    const QDeadlineTimer deadline(espera);
    while (TfdCTEUtils::ArquivoEmUso(arquivo)) {
        if (deadline.hasExpired())
            throw EfdCTeException(QStringLiteral("Arquivo %1 em uso por outro processo.").arg(arquivo));
        QThread::msleep(100);
    }
}

// Accepts ASCII digits only. QChar::isDigit also takes digits of other scripts, which would break
// the subtraction of '0' in DigitoVerificador.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

[[noreturn]] void dataHoraInvalida()
{
    throw EfdCTeException(
        QStringLiteral("xsdDateTime não está no formato \"[-]YYYY-MM-DDThh:mm:ss.zzzzzzz[Z|(+|-)hh:mm]\"."));
}

QString camposObrigatorios(const QString &cUF, const QString &cnpj, const QString &modelo, const QString &numero,
                           const QString &codigo)
{
    // The five values go into one arg call, which replaces all the markers in a single pass; a
    // value that itself holds "%1" is therefore shown as it is. With chained calls it would be
    // taken for a marker.
    return QStringLiteral("Os Campos: Código da UF Emitente =  %1\rCNPJ do Emitente = %2 \rCódigo do Modelo do "
                          "Documento Fiscal = %3 \rNúmero do CTe = %4\rCódigo (controle do sistema) = %5\rsão "
                          "campos obrigatórios para o cálculo do dígito verificador.")
        .arg(cUF, cnpj, modelo, numero, codigo);
}

// Shared by both access key layouts. The series and the emission type are not among the required
// fields, so an empty one does not raise here.
void checarDataEObrigatorios(const QString &dataEmissao, const QString &cUF, const QString &cnpj,
                             const QString &modelo, const QString &numero, const QString &codigo)
{
    if (dataEmissao.size() != 10)
        throw EfdCTeCheckParams(
            QStringLiteral("%1 Data de Emissão no Formato inválido. Utilizar YYYY-MM-DD").arg(dataEmissao));
    if (cUF.isEmpty() || cnpj.isEmpty() || modelo.isEmpty() || numero.isEmpty() || codigo.isEmpty())
        throw EfdCTeCheckParams(camposObrigatorios(cUF, cnpj, modelo, numero, codigo));
}

QString cnpjNaoInteiro(const QString &cnpj)
{
    return QStringLiteral("O campo CNPJ: %1 deve ser um número Inteiro").arg(cnpj);
}

}  // namespace

// ---- free routines -----------------------------------------------------------------

int PosicaoNoTexto(const QString &subTexto, const QString &texto)
{
    // An empty search text is found nowhere, as the platform's search answered.
    return subTexto.isEmpty() ? 0 : int(texto.indexOf(subTexto)) + 1;
}

QString ValorDaTag(const QString &tag, const QString &xml) { return Utilitarios().TagValue(tag, xml); }

QString ValorDaTagInterna(const QString &tagExterna, const QString &tagInterna, const QString &xml)
{
    // The inner search sees only the text found for the outer tag, so a tag of the same name
    // elsewhere in the XML is not picked up.
    return ValorDaTag(tagInterna, ValorDaTag(tagExterna, xml));
}

QString ChaveDoIdCTe(const QString &xml)
{
    static const QString marca = QStringLiteral("Id=\"CTe");
    const qsizetype at = xml.indexOf(marca);
    // Gives fewer than 44 characters when the text ends early, and does not check that they are
    // digits.
    return at < 0 ? QString() : xml.mid(at + marca.size(), 44);
}

void IncluirBarraFinal(QString &caminho)
{
    // An empty path stays empty, since adding a separator would turn it into the root folder.
    // Either kind of slash counts as an ending, so a path is never given a second one.
    if (!caminho.isEmpty() && !caminho.endsWith(QLatin1Char('\\')) && !caminho.endsWith(QLatin1Char('/')))
        caminho += QDir::separator();
}

QString TrocarAcentos(const QString &texto) { return Utilitarios().RemoveAccents(texto, kComAcento); }

QString SemDeclaracaoNemQuebras(const QString &xml)
{
    QString out = xml;
    const QString declaracao = QStringLiteral("<?xml version=\"1.0\"?>");
    if (const qsizetype at = out.indexOf(declaracao); at >= 0)
        out.remove(at, declaracao.size());
    // A lone CR or LF stays here, while LimparXmlAssinado removes those too.
    out.remove(QStringLiteral("\r\n"));
    return out;
}

QString CompactarTextoDaAssinatura(const QString &xml)
{
    QString out = xml;
    for (const QString &tag : {QStringLiteral("KeyInfo"), QStringLiteral("SignatureValue")}) {
        const QString antigo = ValorDaTag(tag, out);
        if (antigo.isEmpty())
            continue;
        QString limpo = antigo;
        // Blanks go two at a time: a run of four vanishes, a run of three leaves one, and single
        // blanks are kept.
        while (limpo.contains(QLatin1String("  ")))
            limpo.remove(QLatin1String("  "));
        // Works on the whole document, so the same text outside the tag changes as well. The next
        // tag is then read from the changed text.
        out.replace(antigo, limpo, Qt::CaseInsensitive);
    }
    return out;
}

QString DiretorioDaAplicacao()
{
    // The separator is added before the test, so the folder returned can be joined with a file
    // name directly and existed at the time of the call.
    const QString folder = comBarraFinal(QDir::toNativeSeparators(cv::os::installFolder()));
    if (!TfdCTEUtils::PastaExiste(folder))
        throw EfdCTeDirNotFoundException(QStringLiteral("Não foi possível encontrar o Diretório Atual: %1").arg(folder));
    return folder;
}

QString DecodificarEntidades(const QString &texto)
{
    QString t = texto;
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return t;
}

// Cuts the caller's text from the first "&lt;" up to the next real "<". For example,
// <r>&lt;a/&gt;</r> leaves &lt;a/&gt; in texto and returns <a/>. Callers that still need the full
// answer must pass a copy.
QString ExtrairXmlEscapado(QString &texto)
{
    const qsizetype inicio = texto.indexOf(QStringLiteral("&lt;"));
    if (inicio < 0)
        return {};
    texto.remove(0, inicio);
    const qsizetype fim = texto.indexOf(QLatin1Char('<'));
    if (fim >= 0)
        texto.truncate(fim);
    return DecodificarEntidades(texto);
}

// Consumes the text from the left, one number and one separator at a time.
// 2024-05-07T10:20:30.5-03:00 gives 10:20:30.500 on that day, and what follows the fraction is not
// read. A leading minus is dropped and has no effect on the year.
QDateTime XsdDateTimeParaDateTime(const QString &texto)
{
    QString resto = texto;
    if (resto.startsWith(QLatin1Char('-')))
        resto.remove(0, 1);
    auto digitos = [&resto] {
        qsizetype n = 0;
        while (n < resto.size() && isDigit(resto.at(n)))
            ++n;
        return n;
    };
    auto numero = [&] {
        const qsizetype n = digitos();
        // Missing parts count as zero, so a bare date such as 2024-05-07 becomes midnight of that
        // day; ChaveDeAcesso relies on this. An empty text yields year, month and day 0, which the
        // validity test below refuses.
        if (n == 0)
            return 0;
        bool ok = false;
        const int valor = resto.left(n).toInt(&ok);
        if (!ok)
            dataHoraInvalida();
        // The extra character is the separator, whichever it is. After the last number there may
        // be none, and remove then stops at the end of the text.
        resto.remove(0, n + 1);
        return valor;
    };
    const int ano = numero();
    const int mes = numero();
    const int dia = numero();
    const int hora = numero();
    const int minuto = numero();
    int segundo = 0;
    int milissegundos = 0;
    // By now only the seconds and what follows them are left, so a point here means that a
    // fraction follows.
    if (resto.contains(QLatin1Char('.'))) {
        segundo = numero();
        // Takes at most three digits and fills on the right: "5" is 500 ms, "05" is 50 ms and
        // "1234567" is 123 ms, cut and not rounded.
        milissegundos = resto.left(std::min<qsizetype>(digitos(), 3)).leftJustified(3, QLatin1Char('0')).toInt();
    } else {
        segundo = numero();
    }
    const QDate data(ano, mes, dia);
    const QTime hora_(hora, minuto, segundo, milissegundos);
    if (!data.isValid() || !QTime::isValid(hora, minuto, segundo, milissegundos))
        dataHoraInvalida();
    return QDateTime(data, hora_);
}

// ---- TfdCTEUtils -------------------------------------------------------------------

QString TfdCTEUtils::CompletarComZeros(const QString &texto, int tamanho) { return Utilitarios().PadLeft(texto, tamanho); }

QString TfdCTEUtils::PastaEspecial(int tipo)
{
    // Unlike SufixoDoEvento, which answers an unknown type with an empty text, this raises, so a
    // wrong type cannot turn into an empty folder name.
    switch (tipo) {
    case 0:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case 2:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case 1:
        return QDir::toNativeSeparators(cv::os::installSubFolder(QStringLiteral("DadosComuns")));
    case 3:
        return QDir::toNativeSeparators(cv::os::installSubFolder(QStringLiteral("Programas")));
    case 4:
        return QDir::toNativeSeparators(cv::os::installSubFolder(QStringLiteral("DocumentosComuns")));
    default:
        throw EfdCTeException(
            QStringLiteral("Valor inesperado %1. Utilize: %2").arg(QString::number(tipo), QStringLiteral("0,1,2,3 ou 4")));
    }
}

bool TfdCTEUtils::ArquivoEmUso(const QString &arquivo) { return cv::os::fileLockedElsewhere(arquivo); }

QString TfdCTEUtils::LerArquivoLiberado(const QString &arquivo, std::chrono::milliseconds espera)
{
    // The wait must come before the file is opened. A file still held at the end raises
    // EfdCTeException, while one that cannot be opened raises std::runtime_error from the stream.
    esperarArquivoLivre(arquivo, espera);
    TfdStringStream stream;
    stream.CarregarArquivo(arquivo);
    return stream.DataString();
}

void TfdCTEUtils::GravarArquivo(const QString &texto, const QString &arquivo, std::chrono::milliseconds espera)
{
    esperarArquivoLivre(arquivo, espera);
    TfdStringList lista;
    // Going through the list makes every line end uniform: "a\nb" is stored as "a\r\nb\r\n", with
    // a final CR LF even if the text had none. An empty text writes an empty file.
    lista.SetText(texto);
    lista.SaveToFile(arquivo);
}

QString TfdCTEUtils::SufixoDoEvento(int tipo)
{
    switch (tipo) {
    case 0:
        return QStringLiteral("epec");
    case 1:
        return QStringLiteral("cce");
    case 2:
        return QStringLiteral("mult");
    default:
        return {};
    }
}

bool TfdCTEUtils::ApenasNumeros(const QString &texto) { return Utilitarios().IsNumeric(texto); }

QString TfdCTEUtils::VersaoManualParaTexto(TVersaoManualCTe versao)
{
    // Without a default branch the compiler can warn when a new version is added to the enum but
    // not handled here. Until it is handled, that version reads as "2.00".
    switch (versao) {
    case TVersaoManualCTe::vm103:
        return QStringLiteral("1.03");
    case TVersaoManualCTe::vm104:
        return QStringLiteral("1.04");
    case TVersaoManualCTe::vm200:
        break;
    }
    return QStringLiteral("2.00");
}

TVersaoManualCTe TfdCTEUtils::TextoParaVersaoManual(const QString &texto)
{
    // Compares against VersaoManualParaTexto, so the two directions cannot disagree. A new version
    // has to be added to this list as well. The match is exact: "2.0" raises.
    for (const auto v : {TVersaoManualCTe::vm103, TVersaoManualCTe::vm104, TVersaoManualCTe::vm200}) {
        if (VersaoManualParaTexto(v) == texto)
            return v;
    }
    throw EfdCTeVersaoManualException(
        QStringLiteral("Versão do Manual informada: %1 não é suportada. \rUtilize: 1.03, 1.04 ou 2.00").arg(texto));
}

bool TfdCTEUtils::DigestConfere(const QString &xmlEnvio, const QString &xmlProtocolo)
{
    return Utilitarios().CompareDigests(xmlEnvio, xmlProtocolo);
}

// Weights run from the right, from 2 up to pesoMaximo and then from 2 again. For "43" with maximum
// 9 the sum is 3*2 + 4*3 = 18, the remainder by 11 is 7, and the digit is 4. An empty text has sum
// 0 and gives "0".
QString TfdCTEUtils::DigitoVerificador(const QString &numero, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        const QChar c = numero.at(i);
        if (!isDigit(c))
            throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(c).toStdString());
        soma += (c.unicode() - '0') * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    const int digito = 11 - soma % 11;
    // Remainders 0 and 1 give 11 and 10, which do not fit in one digit, so both become 0.
    return QString::number(digito > 9 ? 0 : digito);
}

// The padded fields, a CNPJ of 14 characters and a model of 2 give 2+2+2+14+2+3+9+1+8 = 43 digits,
// and the check digit makes the 44 that ChaveDoIdCTe reads. CNPJ and model are not padded, so the
// caller must pass them at full length.
QString TfdCTEUtils::ChaveDeAcesso(const QString &cUF, const QString &dataEmissao, const QString &cnpj,
                                   const QString &modelo, const QString &serie, const QString &numero,
                                   const QString &tipoEmissao, const QString &codigoNumerico)
{
    // Runs before the parameter checks, so an unreadable or empty date raises the xsdDateTime
    // error and not EfdCTeCheckParams. A full date and time can be read here but is then refused,
    // because the check wants exactly 10 characters.
    const QDate data = XsdDateTimeParaDateTime(dataEmissao).date();
    const QString mm = QString::number(data.month()).rightJustified(2, QLatin1Char('0'));
    const QString aa = QString::number(data.year()).rightJustified(4, QLatin1Char('0')).mid(2, 2);
    checarDataEObrigatorios(dataEmissao, cUF, cnpj, modelo, numero, codigoNumerico);
    if (!ApenasNumeros(cnpj))
        throw EfdCTeCheckParams(cnpjNaoInteiro(cnpj));
    const QString base = CompletarComZeros(cUF, 2) + aa + mm + cnpj + modelo + CompletarComZeros(serie, 3)
                         + CompletarComZeros(numero, 9) + CompletarComZeros(tipoEmissao, 1)
                         + CompletarComZeros(codigoNumerico, 8);
    return base + DigitoVerificador(base, 9);
}

// This layout has no emission type and gives the code 9 places in place of 8, so the key has the
// same total length as that of ChaveDeAcesso.
QString TfdCTEUtils::ChaveDeAcessoVersao103(const QString &cUF, const QString &dataEmissao, const QString &cnpj,
                                            const QString &modelo, const QString &serie, const QString &numero,
                                            const QString &codigo)
{
    // The date is cut by position and not parsed: 2024-05-07 gives "24" and "05". A short text
    // only yields short pieces here, and the length check that follows refuses it before they are
    // used.
    const QString aa = dataEmissao.mid(2, 2);
    const QString mm = dataEmissao.mid(5, 2);
    checarDataEObrigatorios(dataEmissao, cUF, cnpj, modelo, numero, codigo);
    bool inteiro = false;
    cnpj.toLongLong(&inteiro, 10);
    if (!inteiro)
        throw EfdCTeCheckParams(cnpjNaoInteiro(cnpj));
    const QString base = CompletarComZeros(cUF, 2) + aa + mm + cnpj + modelo + CompletarComZeros(serie, 3)
                         + CompletarComZeros(numero, 9) + CompletarComZeros(codigo, 9);
    return base + DigitoVerificador(base, 9);
}

// With fields that fit their widths the base is 2+1+14+14+1+1+2 = 35 digits, and the check digit
// makes 36. The value has no test of its own: a character in it that is not a digit is stopped by
// DigitoVerificador with std::invalid_argument, not EfdCTeCheckParams.
QString TfdCTEUtils::ChaveDeContingencia(const QString &aCUF, const QString &aTpEmis, const QString &aCNPJ,
                                         const QString &valor, const QString &aICMSp, const QString &aICMSs,
                                         const QString &aDD)
{
    if (aCUF.trimmed().size() != 2)
        throw EfdCTeCheckParams(QStringLiteral("O parâmetro aCUF deve ter 2 caracteres."));
    if (aTpEmis.trimmed().size() != 1)
        throw EfdCTeCheckParams(QStringLiteral("O parâmetro aTpEmis deve ter 1 caracter."));
    if (!ApenasNumeros(aCNPJ))
        throw EfdCTeCheckParams(QStringLiteral("O parâmetro aCNPJ (%1) deve ser um número Inteiro").arg(aCNPJ));
    const auto umOuDois = [](const QString &v) { return v == QLatin1String("1") || v == QLatin1String("2"); };
    if (!umOuDois(aICMSp))
        throw EfdCTeCheckParams(QStringLiteral("O valor do parâmetro aICMSp deve ser \"1\" ou \"2\"."));
    if (!umOuDois(aICMSs))
        throw EfdCTeCheckParams(QStringLiteral("O valor do parâmetro aICMSs deve ser \"1\" ou \"2\"."));
    if (aDD.trimmed().size() > 2)
        throw EfdCTeCheckParams(QStringLiteral("O parâmetro aDD não deve ter mais de 2 caracteres."));
    const QString base = CompletarComZeros(aCUF, 2) + aTpEmis + CompletarComZeros(aCNPJ, 14)
                         + CompletarComZeros(valor, 14) + aICMSp + aICMSs + CompletarComZeros(aDD, 2);
    return base + DigitoVerificador(base, 9);
}

QString TfdCTEUtils::ResolverCaminho(const QString &caminho)
{
    // Empty means that no path was given and comes back empty, without being resolved to the
    // installation folder.
    if (caminho.isEmpty())
        return {};
    try {
        return Utilitarios().NormalizeComponentPath(caminho);
    } catch (const UtilitariosError &) {
        // Translates the helper's error so that callers of this class need to catch only the
        // EfdCTe family. The message is the same whatever the helper's reason was.
        throw EfdCTeException(QStringLiteral("O caminho %1 está fora da pasta de instalação.").arg(caminho));
    }
}

QString TfdCTEUtils::PastaDoPrograma() { return DiretorioDaAplicacao(); }

bool TfdCTEUtils::PastaExiste(const QString &caminho) { return !caminho.isEmpty() && QFileInfo(caminho).isDir(); }

// ---- TfdCteXmlUtils ----------------------------------------------------------------

QString TfdCteXmlUtils::LimparXmlAssinado(const QString &xml)
{
    QString t = xml;
    const QString declaracao = QStringLiteral("<?xml version=\"1.0\"?>");
    if (const qsizetype at = t.indexOf(declaracao); at >= 0)
        t.remove(at, declaracao.size());
    t.remove(QStringLiteral("\r\n"));
    // Line breaks go before the blanks are looked at. Blanks on either side of a break then meet
    // and are removed as a pair: "a", blank, break, blank, "b" ends as "ab" inside the two
    // signature tags. In the opposite order they would remain.
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char('\r'));
    for (const QString &tag : {QStringLiteral("KeyInfo"), QStringLiteral("SignatureValue")}) {
        const QString valor = ValorDaTag(tag, t);
        QString limpo = valor;
        while (limpo.contains(QStringLiteral("  ")))
            limpo.remove(QStringLiteral("  "));
        if (!valor.isEmpty() && limpo != valor)
            t.replace(valor, limpo, Qt::CaseInsensitive);
    }
    return t;
}

QString TfdCteXmlUtils::MontarEnvelopeSoap(const QString &xml, const QString &modelo, const QString &codigoUF,
                                           TVersaoManualCTe versao)
{
    const QString versaoTexto = TfdCTEUtils::VersaoManualParaTexto(versao);
    // The template is filled before the cleaning, so its own line breaks go too. Only the first
    // exact declaration is removed, which is the template's when it has one ahead of the XML.
    return LimparXmlAssinado(cv::text::format(modelo, {codigoUF, versaoTexto, xml}));
}

void TfdCteXmlUtils::AjustarTamanhoDosCampos(cv::data::ClientDataSet &dataSet)
{
    const QList<QPair<QString, int>> tamanhos = {
        {QStringLiteral("xObs_87"), 2000}, {QStringLiteral("infAdFisco_267"), 2000}, {QStringLiteral("infAdFisco_507"), 1000}};
    // Bound by reference, since the new size must reach the definition itself and not a copy. A
    // name the data set does not have is passed over without an error.
    for (auto &def : dataSet.fieldDefs()) {
        for (const auto &[nome, tamanho] : tamanhos) {
            if (def.name.compare(nome, Qt::CaseInsensitive) == 0)
                def.size = tamanho;
        }
    }
}

// The index counts from 0. The piece starts at the infCte tag, not at its parent, and runs through
// the closing tag, which is included. A negative index, too few documents or a missing closing tag
// all give an empty text.
QString TfdCteXmlUtils::ExtrairCTeDoLote(int indice, const QString &lote, bool comProtocolo) const
{
    if (indice < 0)
        return {};
    const qsizetype at = inicioDoCTe(lote, indice, 0);
    if (at < 0)
        return {};
    const QString fechamento = comProtocolo ? QStringLiteral("</protCTe>") : QStringLiteral("</infCte>");
    const qsizetype fim = lote.indexOf(fechamento, at);
    return fim < 0 ? QString() : lote.mid(at, fim + fechamento.size() - at);
}

// Where the element infCte itself (followed by a blank or ">"; not infCteComp, infCteNorm and
// the like, which are inside it) begins for the `salto`-th time counting from `from`; -1 when not.
qsizetype TfdCteXmlUtils::inicioDoCTe(const QString &lote, int salto, qsizetype from)
{
    static const QString abertura = QStringLiteral("<infCte");
    qsizetype at = -1;
    // With salto 0 this stops at the first match, with 1 at the second. In <infCte
    // Id="x"><infCteNorm> the second tag is passed over, because "N" follows the name.
    for (int n = 0; n <= salto; ++n) {
        do {
            at = lote.indexOf(abertura, from);
            if (at < 0)
                return -1;
            // Moves past the candidate before it is judged, otherwise a rejected name such as
            // infCteNorm would be found again for ever.
            from = at + 1;
            const qsizetype depois = at + abertura.size();
            if (depois < lote.size() && (lote.at(depois) == QLatin1Char(' ') || lote.at(depois) == QLatin1Char('>')))
                break;
        } while (true);
        // ExtrairCTesDoLote restarts with the same step of 12. Both must stay equal for the two
        // methods to find the same documents.
        from = at + 12;
    }
    return at;
}

// The list always has quantos entries, so an entry's position equals the index given to
// ExtrairCTeDoLote. With zero or less it is empty.
QStringList TfdCteXmlUtils::ExtrairCTesDoLote(int quantos, const QString &lote, bool comProtocolo) const
{
    const QString fechamento = comProtocolo ? QStringLiteral("</protCTe>") : QStringLiteral("</infCte>");
    QStringList ctes;
    qsizetype at = -1;
    for (int n = 0; n < quantos; ++n) {
        // the next one is looked for where the search for the one before it stopped
        at = at < 0 && n > 0 ? -1 : inicioDoCTe(lote, 0, n == 0 ? 0 : at + 12);
        // Once no further document is found, the position stays at -1 and the remaining entries
        // are filled with empty texts without searching again.
        if (at < 0) {
            ctes << QString();
            continue;
        }
        const qsizetype fim = lote.indexOf(fechamento, at);
        ctes << (fim < 0 ? QString() : lote.mid(at, fim + fechamento.size() - at));
    }
    return ctes;
}

int TfdCteXmlUtils::ContarCTeNoLote(const QString &lote) const { return int(lote.count(QStringLiteral("<infCte "))); }

QString TfdCteXmlUtils::ExtrairCorpoSoap(const QString &xml)
{
    try {
        // The root's own namespace is bound to the soap prefix, so the query works for either SOAP
        // version and whatever prefix the answer uses.
        const QString ns = m_utilitarios.RootNamespace(xml);
        QString corpo;
        if (m_utilitarios.SelectNode(xml, QStringLiteral("./soap:Envelope/soap:Body/*"),
                                     QStringLiteral("xmlns:soap=\"%1\"").arg(ns), 0, corpo))
            return corpo;
    } catch (const std::exception &) {
    }
    // Reached when there is no envelope with a body element and also when the text cannot be
    // parsed, so the caller can go on with the input as it came.
    return xml;
}

QString TfdCteXmlUtils::chaveDeUmaResposta(const QString &texto)
{
    try {
        const QString ns = m_utilitarios.RootNamespace(texto);
        const QString corpo = ExtrairCorpoSoap(texto);
        QString chave;
        if (m_utilitarios.SelectNode(corpo, QStringLiteral(".//resp:chCTe"), QStringLiteral("xmlns:resp=\"%1\"").arg(ns),
                                     -1, chave))
            return chave;
    } catch (const std::exception &) {
    }
    // An unreadable text gives an empty key and no exception, which lets ExtrairChaveDoRetorno go
    // on to the escaped XML.
    return {};
}

QString TfdCteXmlUtils::ExtrairChaveDoRetorno(const QString &retorno)
{
    try {
        QString chave = chaveDeUmaResposta(retorno);
        // A copy, because ExtrairXmlEscapado cuts its argument and retorno must stay whole.
        QString escapado = retorno;
        if (chave.isEmpty()) {
            if (const QString interno = ExtrairXmlEscapado(escapado); !interno.isEmpty())
                chave = chaveDeUmaResposta(interno);
        }
        // An empty result means that neither the plain nor the escaped XML held a key; it is not
        // reported as an error.
        return chave;
    } catch (const EfdCTeBaseException &) {
        throw;
    } catch (const std::exception &e) {
        throw EfdCTeException(QString::fromUtf8(e.what()));
    }
}

bool TfdCteXmlUtils::ValorPorXPath(const QString &xml, const QString &xpath, QString &valor)
{
    // Cleared first, so text that cannot be parsed does not leave a value from an earlier call
    // behind.
    valor.clear();
    // Parsed once: text that is not XML holds no value.
    cv::xml::Document documento;
    try {
        documento = m_utilitarios.ParseXml(xml);
    } catch (const UtilitariosError &) {
        return false;
    }
    // Outside the try on purpose of scope: only a parse failure is turned into false, and an
    // exception from the query itself reaches the caller.
    return m_utilitarios.SelectNode(documento, xpath, QString(), -1, valor);
}

QString TfdCteXmlUtils::ExtrairNRec(const QString &retorno)
{
    // Matching by local name finds the element under any namespace or prefix, so no namespace has
    // to be read from the answer.
    static const QString consulta = QStringLiteral("//*[local-name()=\"nRec\"]");
    try {
        QString recibo;
        ValorPorXPath(retorno, consulta, recibo);
        QString escapado = retorno;
        // The emptiness of the text decides the second attempt, not the result of ValorPorXPath,
        // so an nRec element that is present but empty also leads to the escaped XML.
        if (recibo.isEmpty()) {
            if (const QString interno = ExtrairXmlEscapado(escapado); !interno.isEmpty())
                ValorPorXPath(interno, consulta, recibo);
        }
        return recibo;
    } catch (const EfdCTeBaseException &) {
        throw;
    } catch (const std::exception &e) {
        throw EfdCTeException(QString::fromUtf8(e.what()));
    }
}

// ---- text classes ------------------------------------------------------------------

void TfdStringStream::write(const QByteArray &bytes)
{
    // Writes over what lies at the position and grows the buffer only when the end passes it. Ten
    // bytes with the position at 8 and five more to write grow to 13; bytes beyond the end of the
    // write are kept.
    const qint64 end = m_position + bytes.size();
    if (end > m_data.size())
        m_data.resize(end);
    std::copy(bytes.begin(), bytes.end(), m_data.begin() + m_position);
    m_position = end;
}

void TfdStringStream::EscreverLinha(const QString &texto)
{
    write(texto.toUtf8() + '\r');
    // Counts calls, not CRs in the buffer: lines that come in through CarregarArquivo are not
    // included in Linhas.
    ++m_linhas;
}

void TfdStringStream::LerLinha(int indice, QString &linha) const
{
    if (indice < 0)
        return;
    // Splitting the raw bytes cannot cut a character, since a CR byte is never part of a longer
    // UTF-8 sequence. Each piece is decoded by itself, so the Windows-1252 fallback is decided
    // line by line.
    const QList<QByteArray> pedacos = m_data.split('\r');
    // The last piece has no CR after it, so it is no line.
    if (indice < pedacos.size() - 1)
        linha = decodeFile(pedacos.at(indice));
}

void TfdStringStream::CarregarArquivo(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot open file \"%1\": %2").arg(arquivo, f.errorString()).toStdString());
    // Goes in at the current position and does not empty the stream first, so loading into a used
    // stream overwrites or extends what is there.
    write(f.readAll());
}

QString TfdStringStream::DataString() const { return decodeFile(m_data); }

// Ends the text with a delimiter so that Quantidade can count delimiters as fields: "a;b" becomes
// "a;b;" and counts 2, and an empty text becomes ";" and counts 1. The delimiter has to be set
// before the text, because a later change does not adjust the text already stored.
void TfdStringParse::SetTexto(const QString &texto)
{
    m_texto = texto;
    if (m_texto.isEmpty() || !m_texto.endsWith(m_delimitador.right(1)))
        m_texto += m_delimitador;
}

int TfdStringParse::Quantidade() const
{
    // An empty delimiter would match at every position, so it is answered before the search.
    if (m_delimitador.isEmpty())
        return 0;
    int n = 0;
    for (qsizetype at = m_texto.indexOf(m_delimitador); at >= 0; at = m_texto.indexOf(m_delimitador, at + 1))
        ++n;
    return n;
}

// Fields count from 1. For "a;b" and index 2 the text becomes "a;b;", the first round takes "a"
// and leaves "b;", and the second takes "b". Index 3 finds no delimiter left and gives an empty
// text, the same answer as for an empty field.
QString TfdStringParse::ExtrairCampo(const QString &delim, const QString &texto, int indice)
{
    if (delim.isEmpty() || indice <= 0)
        return {};
    QString resto = texto;
    if (resto.isEmpty() || resto.back() != delim.front())
        resto += delim;
    QString campo;
    for (int n = 0; n < indice; ++n) {
        const qsizetype at = resto.indexOf(delim);
        if (at < 0)
            return {};
        campo = resto.left(at);
        resto = resto.mid(at + 1);
    }
    return campo;
}

QString TfdStringList::Text() const
{
    QString out;
    for (const QString &line : *this)
        out += line + QStringLiteral("\r\n");
    return out;
}

void TfdStringList::SetText(const QString &text)
{
    clear();
    if (text.isEmpty())
        return;
    // CR LF stands first in the pattern, otherwise each pair would count as two breaks and add an
    // empty line between lines.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // A final line break ends the last line and does not open a new one: "a\r\nb\r\n" is two
    // lines. Only one empty piece is dropped, so a blank line before it survives.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    QStringList::operator=(lines);
}

void TfdStringList::LoadFromFile(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot open file \"%1\": %2").arg(arquivo, f.errorString()).toStdString());
    SetText(decodeFile(f.readAll()));
}

void TfdStringList::SaveToFile(const QString &arquivo) const
{
    QSaveFile out(arquivo);
    const QByteArray bytes = Text().toUtf8();
    // QSaveFile puts the new content in place only at commit. If any of the three steps fails, the
    // file that was there before stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw std::runtime_error(QStringLiteral("cannot write file \"%1\": %2").arg(arquivo, out.errorString()).toStdString());
}

}  // namespace cv::fiscal
