/*
 * Builds the received-invoices queries, lays their rows out as text pages and prepares the pieces
 * of the e-mail that carries them. A selection pairs the SQL text with its parameters; the caller
 * runs it and hands the rows to one of the two print functions. Those share the header helpers,
 * the number masks and the running sums, and count the lines themselves: 1 to 10 are header, rows
 * start on 11. The job must have its settings and be open before the pages are laid.
 */
#include "invoices/NotasRecebidas.h"

#include "invoices/Consultas.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"

#include <QDir>

namespace cv::invoices {

namespace {

using data::Param;

Param textoNr(const char *nome, const QString &v) { return Param{QLatin1String(nome), v, data::FieldType::String}; }
Param dataNr(const char *nome, QDate d) { return Param{QLatin1String(nome), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime}; }

const QString Volumes = QStringLiteral("#######");
const QString Peso = QStringLiteral("#######0.000");
const QString Valor = QStringLiteral("###,##0.00");

// The outer trim drops the blanks left by missing ends: "RUA", "A" and no number give "RUA A".
QString enderecoNr(const ParteDoRelatorio &p)
{
    return (p.TipoDeEndereco.trimmed() + u' ' + p.Endereco.trimmed() + u' ' + p.Numero.trimmed()).trimmed();
}

void parteNr(print::TextJob &job, int coluna, const ParteDoRelatorio &p)
{
    job.print(4, coluna, p.RazaoSocial);
    job.print(5, coluna, enderecoNr(p));
    job.print(6, coluna, p.Cidade.trimmed() + u' ' + p.Uf);
    job.print(7, coluna, p.Cnpj);
}

void topoNr(print::TextJob &job, const QString &dataHora, int pagina)
{
    job.print(1, 1, dataHora);
    job.printRight(1, 96, QStringLiteral("Pagina :       ") + QString::number(pagina), print::RightEdge::EndsAt);
}

// Volumes are summed in 64 bits, so many int counts do not overflow the total; weight and value
// add up as read, with no rounding per line.
struct SomasNr {
    qint64 volumes = 0;
    double peso = 0, valor = 0;
    void soma(const NotaRecebida &n) { volumes += n.Volumes; peso += n.Peso; valor += n.ValorDaNota; }
};

} // namespace

QString textoDoTipoDeRelatorio(TipoDeRelatorio tipo)
{
    return tipo == TipoDeRelatorio::EmDeposito ? QStringLiteral("Notas em Depósito") : QStringLiteral("Notas Entregue");
}

// The pieces are appended in the order SQL needs: filters first, ordering last. Each optional date
// adds its condition and its parameter together, so with only `inicio` set the query has a start
// and no end, and no parameter is left over.
SelecaoDoRelatorio selecaoNotasRecebidas(const EscolhasNotasRecebidas &e)
{
    const bool deposito = e.tipo == TipoDeRelatorio::EmDeposito;
    SelecaoDoRelatorio s;
    s.sql = QString::fromUtf8(consulta::NotasRecebidas);
    // kept as the report always read it: this combination lists only when both parties are the
    // same client, and then everything that client received
    s.sql += QLatin1String(e.fornecedor == TipoDeFornecedor::Loja && deposito ? consulta::NotasRecebidasLojaEmDeposito
                                                                             : consulta::NotasRecebidasPorPar);
    // The mark follows the report type: "NAO" for goods in deposit, "SIM" for delivered ones. The
    // same four parameters go with either filter above.
    s.params = {textoNr("CnpjRemetente", e.cnpjRemetente), textoNr("CnpjDestinatario", e.cnpjDestinatario),
                textoNr("MinutaGerada", deposito ? QStringLiteral("NAO") : QStringLiteral("SIM")),
                textoNr("SerieDoConhecimento", QStringLiteral("UNI"))};
    if (e.inicio) {
        s.sql += QLatin1String(consulta::NotasRecebidasInicio);
        s.params.append(dataNr("Inicio", *e.inicio));
    }
    if (e.fim) {
        s.sql += QLatin1String(consulta::NotasRecebidasFim);
        s.params.append(dataNr("Fim", *e.fim));
    }
    // The date and number orderings use the columns the page prints for that type: DataDeCadastro
    // and Controle in deposit, DataDeEmissao and Conhecimento once delivered. Changing one side
    // alone would sort by a column the reader does not see.
    switch (e.ordem) {
    case OrdemDeSaida::NotaFiscal:
        s.sql += QLatin1String(" Order by CNF.NotaFiscal ");
        break;
    case OrdemDeSaida::DataSaidaEntrada:
        s.sql += QLatin1String(deposito ? " Order by C.DataDeCadastro " : " Order by C.DataDeEmissao ");
        break;
    case OrdemDeSaida::MinutaControle:
        s.sql += QLatin1String(deposito ? " Order by C.Controle " : " Order by C.Conhecimento ");
        break;
    }
    return s;
}

SelecaoDoRelatorio selecaoNotasRecebidasAntigo(const EscolhasNotasRecebidasAntigo &e)
{
    SelecaoDoRelatorio s;
    s.sql = QString::fromUtf8(consulta::NotasRecebidasAntigo)
            + QLatin1String(e.data == DataDoAntigo::Emissao ? consulta::NotasRecebidasAntigoEmissao
                                                             : consulta::NotasRecebidasAntigoCadastro)
            + QLatin1String(consulta::NotasRecebidasAntigoOrdem);
    s.params = {textoNr("Cnpj", e.cnpj), textoNr("SerieDoConhecimento", QStringLiteral("UNI")), dataNr("Inicio", e.inicio),
                dataNr("Fim", e.fim)};
    return s;
}

// Takes the parameters of the row selection and swaps only the SQL, so the freight is asked for
// the same client, series and period as the rows. A parameter added there reaches this query too.
SelecaoDoRelatorio selecaoFreteRecebidoAntigo(const EscolhasNotasRecebidasAntigo &e)
{
    SelecaoDoRelatorio s = selecaoNotasRecebidasAntigo(e);
    s.sql = QString::fromUtf8(consulta::FreteRecebidoAntigo)
            + QLatin1String(e.data == DataDoAntigo::Emissao ? consulta::FreteRecebidoAntigoEmissao
                                                             : consulta::FreteRecebidoAntigoCadastro);
    return s;
}

// Has to run before the job is set up and opened. 66 lines at six per inch make an 11-inch page,
// and the print functions count on that length when they break pages.
void preparaTrabalhoNotasRecebidas(print::TextJob &job, int colunas)
{
    print::TextSettings &s = job.settings();
    s.printer = print::PrinterModel::Epson;
    s.lines = 66;
    s.columns = colunas;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S17cpp;
    s.useSpooler = true;
    s.title = QStringLiteral("Relatório de Entrada de Notas");
    s.preview.enabled = true;
    s.preview.look = print::PageLook::Striped;
    s.preview.caption = s.title;
}

void imprimeNotasRecebidas(print::TextJob &job, const CabecalhoNotasRecebidas &cab, const QList<NotaRecebida> &notas,
                           const std::function<void()> &aCadaLinha)
{
    const bool deposito = cab.tipo == TipoDeRelatorio::EmDeposito;
    const QString tracos(109, u'-');
    int pagina = 0;
    auto cabecalho = [&] {
        // The opened job already stands on its first page, so a new one is asked for only from the
        // second header on.
        if (++pagina > 1)
            job.newPage();
        topoNr(job, cab.dataHora, pagina);
        job.print(1, 30, QStringLiteral("RELATORIO DE MOVIMENTO DE CLIENTES"), print::Bold);
        job.print(2, 40, textoDoTipoDeRelatorio(cab.tipo).trimmed(), print::Bold);
        job.print(3, 1, QStringLiteral("PERIODO "));
        if (cab.inicio)
            job.print(3, 15, QStringLiteral(" DE ") + text::dateToStr(*cab.inicio));
        if (cab.fim)
            job.print(3, 30, QStringLiteral(" ATE ") + text::dateToStr(*cab.fim));
        parteNr(job, 1, cab.remetente);
        parteNr(job, 50, cab.destinatario);
        job.print(8, 1, tracos);
        job.print(9, 1, QStringLiteral("              NOTA FISCAL                 PEDIDO                          VOL(S)        PESO      VLR DA NOTA"));
        // The two headings that depend on the type go into gaps of the line above, which is blank
        // in columns 1 to 8 and 29 to 40.
        job.print(9, 1, deposito ? QStringLiteral("CONTROLE") : QStringLiteral("MINUTA"));
        job.print(9, 29, deposito ? QStringLiteral("DATA ENTRADA") : QStringLiteral("DATA ENTREGA"));
        job.print(10, 1, tracos);
    };
    cabecalho();
    SomasNr somas;
    int linha = 10;
    for (qsizetype i = 0; i < notas.size(); ++i) {
        const NotaRecebida &n = notas[i];
        ++linha;
        job.print(linha, 1, deposito ? n.Controle : n.Conhecimento);
        job.print(linha, 15, n.NotaFiscal);
        job.print(linha, 29, text::dateToStr(deposito ? n.DataDeCadastro : n.DataDeEmissao));
        job.print(linha, 43, n.OrdemDeCompraAlternativo);
        job.printNumber(linha, 74, Volumes, n.Volumes);
        job.printNumber(linha, 81, Peso, n.Peso);
        job.printNumber(linha, 100, Valor, n.ValorDaNota);
        somas.soma(n);
        // The callback is optional, and an empty std::function throws when called.
        if (aCadaLinha)
            aCadaLinha();
        if (linha == 65 && i + 1 < notas.size()) {
            cabecalho();
            linha = 10;
        }
    }
    // A full last page would put the dashes on line 66 and the totals on line 67, past the
    // page: they go to a new page, under the header.
    if (linha == 65) {
        cabecalho();
        linha = 10;
    }
    job.print(linha + 1, 1, tracos);
    job.print(linha + 2, 43, QStringLiteral("Total Geral"));
    job.printNumber(linha + 2, 74, Volumes, double(somas.volumes));
    job.printNumber(linha + 2, 81, Peso, somas.peso);
    job.printNumber(linha + 2, 100, Valor, somas.valor);
}

void imprimeNotasRecebidasAntigo(print::TextJob &job, const CabecalhoNotasRecebidasAntigo &cab,
                                 const QList<NotaRecebida> &notas, const std::function<void()> &aCadaLinha)
{
    const QString tracos(95, u'-');
    int pagina = 0;
    auto cabecalho = [&] {
        if (++pagina > 1)
            job.newPage();
        topoNr(job, cab.dataHora, pagina);
        job.printCentered(1, 30, QStringLiteral("RELATORIO DE MOVIMENTO DE CLIENTES"));
        job.print(3, 1, QStringLiteral("PERIODO DE: ") + text::dateToStr(cab.inicio) + QStringLiteral(" A ") + text::dateToStr(cab.fim));
        parteNr(job, 1, cab.cliente);
        job.print(8, 1, tracos);
        job.print(9, 1, QStringLiteral("NOTA FISCAL   PEDIDO                          VOL(S)        PESO      VLR DA NOTA  VLR DO FRETE  "));
        job.print(10, 1, tracos);
    };
    cabecalho();
    SomasNr somas;
    int linha = 10;
    for (qsizetype i = 0; i < notas.size(); ++i) {
        const NotaRecebida &n = notas[i];
        ++linha;
        job.print(linha, 1, n.NotaFiscal);
        job.print(linha, 15, n.OrdemDeCompraAlternativo);
        job.printNumber(linha, 46, Volumes, n.Volumes);
        job.printNumber(linha, 53, Peso, n.Peso);
        job.printNumber(linha, 72, Valor, n.ValorDaNota);
        somas.soma(n);
        if (aCadaLinha)
            aCadaLinha();
        if (linha == 60 && i + 1 < notas.size()) {
            cabecalho();
            linha = 10;
        }
    }
    job.print(linha + 1, 1, tracos);
    job.print(linha + 2, 26, QStringLiteral("Total Geral"));
    job.printNumber(linha + 2, 46, Volumes, double(somas.volumes));
    job.printNumber(linha + 2, 53, Peso, somas.peso);
    job.printNumber(linha + 2, 72, Valor, somas.valor);
    if (cab.frete)
        job.printNumber(linha + 2, 86, Valor, *cab.frete);
}

// Two marked contacts give "one;two;", with the closing semicolon kept; none marked gives an empty
// text. The mark is compared trimmed but in exact case.
QString destinatariosDoRelatorio(bool outroEmail, const QString &enderecoLivre, const QList<ContatoDoRelatorio> &contatos)
{
    if (outroEmail)
        return enderecoLivre.trimmed();
    QString para;
    for (const ContatoDoRelatorio &c : contatos)
        if (c.Marcada.trimmed() == QLatin1String("SIM"))
            para += c.Contato.trimmed() + u';';
    return para;
}

QStringList corpoDoEmailDoRelatorio(const QString &segundaLinha, const QString &fone)
{
    // The 25 characters include "Fone ", which leaves 20 for the number.
    return {QStringLiteral("Olá, tudo bem? "), segundaLinha, QStringLiteral("Qualquer dúvida, entre em contato conosco no "),
            QStringLiteral("SAC - Serviço de Atendimento ao Cliente "), (QStringLiteral("Fone ") + fone).left(25)};
}

// Forbidden characters go first because removing them can bring dots together: "./." becomes "..",
// then ".", which falls back to "Relatorio". The dots are replaced in a loop since one pass turns
// "...." into "..". Slashes must be gone before the join, as QDir::filePath returns an absolute
// name without the folder.
QString arquivoDoRelatorio(const QString &pasta, const QString &nome)
{
    static const QString proibidos = QStringLiteral("<>:\"/\\|?*");
    QString limpo;
    for (const QChar ch : nome)
        if (ch.unicode() >= 32 && !proibidos.contains(ch))
            limpo += ch;
    // dots in a row would read as a folder step once joined to another name
    while (limpo.contains(QLatin1String("..")))
        limpo.replace(QLatin1String(".."), QLatin1String("."));
    limpo = limpo.trimmed();
    if (limpo.isEmpty() || limpo == QLatin1String("."))
        limpo = QStringLiteral("Relatorio");
    // a name that already ends in ".txt" (in any case) keeps it rather than taking a second one
    if (!limpo.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        limpo += QStringLiteral(".txt");
    return QDir(pasta).filePath(limpo);
}

} // namespace cv::invoices
