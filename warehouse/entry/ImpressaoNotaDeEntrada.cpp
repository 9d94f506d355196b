/*
 * Prints one entry invoice and, when asked, mails it. ImprimeNotaDeEntrada is the way in: it first
 * decides whether the invoice belongs on the pre-printed form; if not, leNota fills an
 * EspelhoDaNota from the logistics server and espelhoDaNotaDeEntrada draws it on one page for the
 * preview. The mail step runs after the preview and exports that same page document, so the PDF
 * and the preview come from one reading. An error while reading ends the print with false, while a
 * mail error is shown and the print still counts as done.
 */
#include "warehouse/entry/ImpressaoNotaDeEntrada.h"

#include "platform/data/DataPacket.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/text/NumberFormat.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Impressao.h"
#include "shell/Processa.h"
#include "warehouse/RegrasDoArmazem.h"
#include "warehouse/entry/FormularioNotaDeEntrada.h"
#include "shell/Config.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace cv::warehouse {

namespace {

data::Param impParametro(const char *nome, const QString &v) { return data::Param{QString::fromLatin1(nome), v}; }

// leNota reads these columns by position, 0 to 5; a column added or moved here has to be matched
// there.
constexpr auto SqlImpNota =
    "Select NFE.SerieDaNotaFiscal, NFE.NotaFiscal, NFE.Emissao, NFE.Cliente, NFE.Remetente, NFE.Destinatario From NOTAFISCALDEENTRADA NFE "
    "Where FilialLancamento = :P0 and Controle = :P1";
// The left join keeps an item whose product row is missing: it still prints and counts in the
// total, with description and code blank. Columns are read by position, Validade being 7, and
// Sequencia sets the printing order.
constexpr auto SqlImpItens =
    "Select Nfe.Quantidade, Nfe.Unidade, Nfe.ValorUnitario, Nfe.TotalDoItem, Nfe.Desconto, Pro.Descricao, Pro.CodigoDoProdutoCliente, "
    "Nfe.Validade From NOTAFISCALDEENTRADAITEM Nfe Left Join PRODUTO Pro on (Pro.CodigoDoProduto = Nfe.CodigoDoProduto) "
    "Where (Nfe.FilialLancamento = :P0 and Nfe.Controle = :P1) Order by Nfe.Sequencia";
// The column order is the parameter order of blocoDaParte, which parte fills from positions 0 to
// 8.
constexpr auto SqlImpParte = "Select CNPJ, Inscricao, RazaoSocial, TipoDeEndereco, Endereco, Numero, Cidade, UF, CEP From Cliente Where CNPJ = :P0";
// ServidorPop3 by name: the settings exist; the password column is never read here
constexpr auto SqlImpTemCorreio =
    "Select Ive.ServidorPop3 From INFORMACAOACLIENTE Iac, INFORMACAOACLIENTEVIAEMAIL Ive Where Iac.CodigoDaInformacao = Ive.CodigoDaInformacao "
    "and Iac.TipoDeInformacao = :P0";

// Asked apart from SqlImpNota because the choice of form is made before leNota runs.
constexpr auto SqlImpRemetente = "Select Remetente From NOTAFISCALDEENTRADA Where FilialLancamento = :P0 and Controle = :P1";
constexpr auto SqlImpConfiguracao = "Select Valor From LOGISTICACONFIGURACAO Where Filial = :P0 and Usuario = '' and Configuracao = :P1";

// At about 2.1 mm a character in Courier New 10, 95 dashes take some 201 mm; started at column 5
// they end near 206 mm, inside the 210 mm of an A4 sheet.
const QString kRegua(95, u'-');

} // namespace

// The result has three lines whatever the input, as the drawing code reserves three. The outer
// trim takes blanks at the ends alone, so separators stay around an empty part: RUA, DAS FLORES,
// 10, SANTOS, SP with an empty CEP gives "RUA DAS FLORES 10 - SANTOS - SP - CEP:".
QStringList blocoDaParte(const QString &cnpj, const QString &inscricao, const QString &razaoSocial, const QString &tipoDeEndereco,
                         const QString &endereco, const QString &numero, const QString &cidade, const QString &uf, const QString &cep)
{
    return {QStringLiteral("CNPJ: ") + cnpj.trimmed() + QStringLiteral("  INSCRICAO: ") + inscricao.trimmed(),
            QStringLiteral("Razao Social: ") + razaoSocial.trimmed(),
            (tipoDeEndereco.trimmed() + u' ' + endereco.trimmed() + u' ' + numero.trimmed() + QStringLiteral(" - ") + cidade.trimmed()
             + QStringLiteral(" - ") + uf.trimmed() + QStringLiteral(" - CEP: ") + cep.trimmed())
                .trimmed()};
}

print::PageDocument espelhoDaNotaDeEntrada(const EspelhoDaNota &e, const QDate &hoje)
{
    print::PageDocument doc;
    doc.setup = print::PageSetup::a4();
    // The left edge comes from the columns instead: 5 is the smallest one used below.
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = QStringLiteral("Nota Fiscal de Entrada");
    print::Canvas canvas(doc);
    shell::TImpressao imp;   // "Courier New" 10, lines of 4 mm, columns of 1 mm
    imp.DefineSistema(&canvas);
    imp.DefineFonte(QStringLiteral("Verdana"));
    imp.DefineTamanhoDaFonte(14);
    imp.DefineCorDaFonte(Qt::blue);
    imp.Negrito(true);
    imp.Italico(true);
    imp.Imprime(QStringLiteral("NOTA FISCAL DE ENTRADA"), 2, 65);
    // Drops the title's font, size, colour, bold and italic; without it the rest of the page would
    // keep them.
    imp.RestauraPadrao();
    imp.Imprime(QStringLiteral("DATA: ") + hoje.toString(QStringLiteral("dd/MM/yyyy")), 2, 171);
    imp.Imprime(QStringLiteral("NOTA FISCAL: ") + e.notaFiscal, 4, 5);
    imp.Imprime(QStringLiteral("SERIE DA NOTA: ") + e.serie, 4, 60);
    imp.Imprime(QStringLiteral("DATA DE EMISSAO: ") + e.emissao.toString(QStringLiteral("dd/MM/yyyy")), 4, 148);
    // Each party block takes a title and three lines between two rules: title at 6, text at 7 to
    // 9, next rule at 10. The rules at 20 and 22 enclose the column headings at 21.
    for (int linha : {5, 10, 15, 20, 22})
        imp.Imprime(kRegua, linha, 5);
    // value(i) gives an empty text past the end of the list, so a party that was not found leaves
    // three blank lines and the blocks below keep their place.
    const auto bloco = [&](const char *titulo, int linha, const QStringList &parte) {
        imp.ImprimeNegrito(QLatin1String(titulo), linha, 5);
        for (int i = 0; i < 3; ++i)
            imp.Imprime(parte.value(i), linha + 1 + i, 5);
    };
    bloco("CLIENTE", 6, e.cliente);
    bloco("REMETENTE", 11, e.remetente);
    bloco("DESTINATARIO", 16, e.destinatario);
    imp.ImprimeNegrito(QStringLiteral("CODIGO  DESCRICAO                  VALIDADE      QUANT   UNID   VALOR UNIT    DESC  VALOR TOTAL"), 21, 5);
    int linha = 23;
    double total = 0;
    // every item on the one page, as it always was: no page break
    for (const EspelhoDaNota::Item &i : e.itens) {
        imp.Imprime(i.codigoDoCliente, linha, 5);
        // 24 characters from column 22 end near column 73, short of the date at 79; a longer
        // description would run into it.
        imp.Imprime(i.descricao.left(24), linha, 22);
        imp.Imprime(i.validade.toString(QStringLiteral("dd/MM/yyyy")), linha, 79);
        imp.ImprimeValor(QStringLiteral("#,##0"), 8, linha, 102, i.quantidade);
        imp.Imprime(i.unidade, linha, 126);
        imp.ImprimeValor(QStringLiteral("#,##0.00"), 12, linha, 136, i.valorUnitario);
        imp.ImprimeValor(QStringLiteral("#,##0.00"), 12, linha, 153, i.desconto);
        imp.ImprimeValor(QStringLiteral("#,##0.00"), 12, linha, 181, i.totalDoItem);
        // Sums the stored totals, with no recalculation from quantity, price and discount.
        total += i.totalDoItem;
        ++linha;
    }
    // linha already stands one past the last item: with three items on 23 to 25 the rule goes to
    // 26 and the totals to 27. With none, the rule is at 23 and the totals show zero.
    imp.Imprime(kRegua, linha, 5);
    ++linha;
    imp.Imprime(QStringLiteral("TOTAL DE ITENS: ") + text::formatFloat(u"0", double(e.itens.size())), linha, 5);
    imp.ImprimeValor(QStringLiteral("#,##0.00"), 12, linha, 181, total);
    return doc;
}

TForm_NotaDeEntradaImpressao::TForm_NotaDeEntradaImpressao(remote::ConnectionBroker *logistica, QObject *parent)
    : QObject(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_NotaDeEntradaImpressao"));
}

// An unknown CNPJ gives an empty list, which prints as blank lines. A failed query is not caught
// here and reaches ImprimeNotaDeEntrada.
QStringList TForm_NotaDeEntradaImpressao::parte(const QString &cnpj)
{
    const data::DataPacket p = registers::consulta(m_logistica, QLatin1String(SqlImpParte), {impParametro("P0", cnpj.trimmed())});
    if (p.rows.isEmpty())
        return {};
    const auto &r = p.rows.first();
    const auto t = [&r](int i) { return r.value(i).toString(); };
    return blocoDaParte(t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8));
}

// Makes one query for the header, one for each of the three parties and one for the items. When
// the invoice is not found, e is left untouched; otherwise it is reset first, so a reused one
// keeps no earlier items.
bool TForm_NotaDeEntradaImpressao::leNota(const QString &filial, const QString &controle, EspelhoDaNota &e)
{
    const data::Params k{impParametro("P0", filial.trimmed()), impParametro("P1", controle.trimmed())};
    const data::DataPacket nota = registers::consulta(m_logistica, QLatin1String(SqlImpNota), k);
    if (nota.rows.isEmpty())
        return false;
    const auto &n = nota.rows.first();
    e = EspelhoDaNota{};
    e.serie = n.value(0).toString().trimmed();
    e.notaFiscal = n.value(1).toString().trimmed();
    // A null date turns into an invalid QDate, whose text is empty, so the page shows a blank.
    e.emissao = n.value(2).toDateTime().date();
    e.cliente = parte(n.value(3).toString());
    e.remetente = parte(n.value(4).toString());
    e.destinatario = parte(n.value(5).toString());
    for (const auto &r : registers::consulta(m_logistica, QLatin1String(SqlImpItens), k).rows) {
        EspelhoDaNota::Item i;
        i.quantidade = r.value(0).toDouble();
        i.unidade = r.value(1).toString().trimmed();
        i.valorUnitario = r.value(2).toDouble();
        i.totalDoItem = r.value(3).toDouble();
        i.desconto = r.value(4).toDouble();
        i.descricao = r.value(5).toString().trimmed();
        i.codigoDoCliente = r.value(6).toString().trimmed();
        i.validade = r.value(7).toDateTime().date();
        e.itens.append(i);
    }
    return true;
}

// The existence of a row is the whole answer; the value selected is not looked at.
bool TForm_NotaDeEntradaImpressao::temConfiguracaoDeEmail()
{
    return !registers::consulta(m_logistica, QLatin1String(SqlImpTemCorreio), {impParametro("P0", QLatin1String(ConfiguracaoDoCorreioDaNota))})
                .rows.isEmpty();
}

// True also covers a mail that failed or was skipped for lack of settings; false means the invoice
// was not found or could not be read. "SIM" and an empty enviaEmail both mail, and differ just in
// the wait text.
bool ImprimeNotaDeEntrada(const QString &filial, const QString &controle, const QString &enviaEmail, remote::ConnectionBroker *logistica)
{
    TForm_NotaDeEntradaImpressao form(logistica);
    EspelhoDaNota e;
    const bool email = enviaEmail.trimmed() != u"NAO";
    print::PageDocument doc;
    try {
        // the configured shipper's invoices at that branch go on its pre-printed form, and only there
        const QString sessao = shell::Config().Filial.trimmed();
        // Other branches skip both queries. A missing row gives an empty text through value(0), so
        // usaFormularioDaNota still gets three strings to decide on.
        if (sessao == QLatin1String(FilialDoFormulario)) {
            const QString remetente = registers::consulta(form.logistica(), QLatin1String(SqlImpRemetente),
                                                          {impParametro("P0", filial.trimmed()), impParametro("P1", controle.trimmed())})
                                          .rows.value(0)
                                          .value(0)
                                          .toString();
            const QString configurado = registers::consulta(form.logistica(), QLatin1String(SqlImpConfiguracao),
                                                            {impParametro("P0", sessao), impParametro("P1", QLatin1String(ConfiguracaoRemetenteDoFormulario))})
                                            .rows.value(0)
                                            .value(0)
                                            .toString();
            // Leaves before the preview and the mail step, so enviaEmail plays no part for the
            // pre-printed form.
            if (usaFormularioDaNota(sessao, remetente, configurado))
                return ImprimeFormularioNotaDeEntrada(form.logistica(), filial, controle);
        }
        // The notice lives to the end of the try block and is gone before the preview opens.
        shell::ProcessaNoEscopo espera(enviaEmail.trimmed() == u"SIM" ? QStringLiteral("Enviando E-Mail") : QStringLiteral("Gerando Relatorio"));
        if (!form.leNota(filial, controle, e))
            return false;
        doc = espelhoDaNotaDeEntrada(e, QDate::currentDate());
    } catch (const data::RemoteError &erro) {
        ui::showMessage(erro.message());
        return false;
    }
    print::previewPages(doc);
    if (!email)
        return true;
    QString falha;
    try {
        // Missing settings are not an error: the page was previewed, so the print ends quietly
        // with true.
        if (!form.temConfiguracaoDeEmail())
            return true;
        const CorreioDaNota correio = correioDaNotaDeEntrada(e.notaFiscal, e.serie);
        // a folder of its own, so two prints never share the file; removed whatever happens
        QTemporaryDir pasta(QDir::temp().filePath(QStringLiteral("EspelhoNF-XXXXXX")));
        const QString caminho = print::exportPdf(doc, pasta.filePath(correio.anexo));
        // Destruction runs in reverse order: arquivo is closed first, then this guard deletes the
        // PDF, and last the folder goes. Keep the guard between pasta and arquivo.
        const auto remove = qScopeGuard([&caminho] {
            if (!caminho.isEmpty())
                QFile::remove(caminho);
        });
        if (caminho.isEmpty())
            return true;
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw data::RemoteError(QStringLiteral("io"), QStringLiteral("Não foi possível ler o arquivo %1").arg(correio.anexo));
        // The server receives the bytes and not a path, so the whole PDF is read and the file
        // closed before the call.
        const QByteArray pdf = arquivo.readAll();
        arquivo.close();
        shell::ProcessaNoEscopo espera(QStringLiteral("Enviando E-Mail"));
        form.logistica()->appServer().call(QStringLiteral("EnviaNotaDeEntradaPorEmail"),
                                           {remote::Arg(filial.trimmed()), remote::Arg(controle.trimmed()), remote::Arg(QVariant(pdf))});
    } catch (const data::RemoteError &erro) {
        falha = erro.message();
    }
    if (!falha.isEmpty())
        ui::messageBox(QStringLiteral("Não foi possível enviar o e-mail da nota fiscal.\r\r") + falha, {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Warning);
    return true;
}

} // namespace cv::warehouse
