/*
 * Prints two pickup reports at fixed line and column positions on a text job, and turns the same
 * kind of rows into a spreadsheet. Both print functions take one path: a local lambda draws the
 * page heading, a loop prints one line per row and breaks the page when it is full, and the totals
 * follow the last row. Cells are read by field name through a small reader over the packet. The
 * job's settings come from one shared base that differs in pitch, printer and title. The caller
 * supplies the rows and the heading values; nothing here queries a server.
 */
#include "pickups/RelatoriosDeColeta.h"

#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"
#include "shell/PlanilhaDasLinhas.h"

#include <QDir>

namespace cv::pickups::relatorio {

namespace {

// Printed from column 2, the 130 dashes end at column 131, inside the 132 columns of the page.
const QString kRegua(130, u'-');
// Keeps three decimals and at least one whole digit, so 12.5 prints as 12.500 and the decimal
// points line up under a common right edge.
constexpr auto kMascaraDoPeso = u"#####0.000";

// A served row read by field name; text comes back trimmed, dates as the report prints them.
struct CampoDoRelatorio {
    // Both members are references, so a reader must not outlive the packet or the row; the loops
    // build a new one for each row.
    const data::DataPacket &p;
    const data::Row &r;
    // A field the packet lacks gives a null value instead of an error. A misspelt or unserved
    // field name therefore shows as a blank text or date, or as a zero number, and nothing stops
    // the print.
    QVariant valor(const char *campo) const
    {
        const int i = p.indexOf(QLatin1String(campo));
        return i < 0 ? QVariant() : r.value(i);
    }
    // The cut comes after the trim, so leading blanks do not use up the width. A negative corte
    // means the whole text; callers pass a width where a long name would run into the next column.
    QString texto(const char *campo, int corte = -1) const
    {
        const QString t = valor(campo).toString().trimmed();
        return corte < 0 ? t : t.left(corte);
    }
    // A null date prints as nothing, which leaves the cell blank for an order that has no such
    // date yet.
    QString dataHora(const char *campo) const
    {
        const QVariant v = valor(campo);
        return v.isNull() ? QString() : text::dateTimeToStr(v.toDateTime());
    }
    // Null and non-numeric values count as 0, so they leave the totals unchanged.
    double numero(const char *campo) const { return valor(campo).toDouble(); }
};

// Pads to three digits: page 7 prints as 007.
QString pagina(int n) { return text::formatFloat(u"000", n); }

// Here coluna is where the number ends, not where it starts, so values of different lengths align
// on their last digit.
void imprimeNumeroAte(print::TextJob &job, int linha, int coluna, QStringView mascara, double v)
{
    job.printRight(linha, coluna, text::formatFloat(mascara, v), print::RightEdge::EndsAt);
}

print::TextSettings configuracaoBase(print::Pitch pitch, print::PrinterModel impressora, const QString &titulo)
{
    print::TextSettings s;
    s.pitch = pitch;
    s.printer = impressora;
    s.lpi = print::LinesPerInch::Seis;
    // 66 lines at 6 per inch make a page of 11 inches. The page breaks in the loops count on this
    // height, because the closing lines are printed below UltimaLinhaDeDados.
    s.lines = 66;
    s.columns = 132;
    s.testPort = false;
    s.useSpooler = true;
    s.port = QStringLiteral("LPT1");
    // accented letters go out as their plain letters
    s.accents = print::Accents::WithoutAccents;
    s.title = titulo;
    s.preview.enabled = true;
    s.preview.caption = titulo;
    return s;
}

} // namespace


// --- report 03 ----------------------------------------------------------------------------

print::TextSettings configuracaoDoCliente()
{
    return configuracaoBase(print::Pitch::S17cpp, print::PrinterModel::Epson,
                            QString::fromUtf8("Relatório de Coletas Emitidas do Cliente num Período"));
}

void imprimeColetasDoCliente(print::TextJob &job, const data::DataPacket &linhas, const CabecalhoDoCliente &c)
{
    const auto cabecalho = [&] {
        job.print(1, 2, c.empresa);
        job.print(1, 110, QStringLiteral("Pagina         :   ") + pagina(job.currentPage()));
        job.print(2, 2, QStringLiteral("RELATORIO DE MOVIMENTO DO CLIENTE NO PERIODO DE ") + text::dateToStr(c.inicio) + QStringLiteral(" A ")
                            + text::dateToStr(c.fim));
        job.print(2, 110, QStringLiteral("Impresso em ") + text::dateToStr(c.impressoEm));
        job.print(3, 2, kRegua);
        job.print(4, 2, QStringLiteral("CLIENTE ") + c.cnpj + QStringLiteral(" - ") + c.razaoSocial);
        job.print(5, 10, c.tipoDeEndereco.left(10) + QStringLiteral(" - ") + c.endereco.left(30) + u',' + c.numero);
        job.print(6, 10, c.bairro + QStringLiteral(" - ") + c.cidade + QStringLiteral(" - ") + c.uf + QStringLiteral(" Cep ") + c.cep);
        job.print(7, 2, kRegua);
        job.print(8, 2, QStringLiteral("Remetente                       Destinatario                     Coleta    Data e Hora  Pedido"
                                       "           Coletado em:         Peso"));
        job.print(9, 2, kRegua);
    };
    // Drawn before the loop, so a packet with no rows still gives a page with its heading and zero
    // totals.
    cabecalho();
    int lin = PrimeiraLinhaDoCliente;
    int quantidade = 0;
    double peso = 0;
    for (const data::Row &r : linhas.rows) {
        if (lin > UltimaLinhaDeDados) {
            job.newPage();
            cabecalho();
            lin = PrimeiraLinhaDoCliente;
        }
        const CampoDoRelatorio l{linhas, r};
        job.print(lin, 2, l.texto("Remetente", 30));
        job.print(lin, 34, l.texto("Destinatario", 30));
        job.print(lin, 67, l.texto("Coleta"));
        job.print(lin, 77, l.dataHora("PedidoDataHora"));
        job.print(lin, 107, l.dataHora("DataDaColeta"));
        imprimeNumeroAte(job, lin, 132, kMascaraDoPeso, l.numero("Peso"));
        ++quantidade;
        // Adds the unrounded weight, and the mask rounds just the final sum: three rows of 0.0004
        // print as 0.000 each but total 0.001.
        peso += l.numero("Peso");
        ++lin;
    }
    job.print(lin, 2, kRegua);
    ++lin;
    job.print(lin, 2, QStringLiteral("Quantidade de Coleta(s) ") + QString::number(quantidade));
    imprimeNumeroAte(job, lin, 132, kMascaraDoPeso, peso);
}

// --- the sector report --------------------------------------------------------------------

Layout layoutDoSetor(bool comPlaca, bool imprimeCidadeDestino)
{
    // The plate layout wins over the city choice: with both flags true the result is B.
    if (comPlaca)
        return Layout::B;
    return imprimeCidadeDestino ? Layout::A : Layout::C;
}

print::TextSettings configuracaoDoSetor()
{
    return configuracaoBase(print::Pitch::S20cpp, print::PrinterModel::Grafico, QStringLiteral("Relatório de Coletas não Efetuadas"));
}

void imprimeColetasDoSetor(print::TextJob &job, const data::DataPacket &linhas, const CabecalhoDoSetor &c, Layout layout,
                           const std::function<void()> &avanca)
{
    // Indexed by int(layout), so the order must follow the enum: A, B, C. The titles are spaced by
    // hand to match the columns printed in the switch below; moving a column there means moving
    // its title here.
    static const char *const titulos[] = {
        "COLETA   DATA E HORA PEDIDO  REMETENTE          CIDADE      UF DESTINATARIO       CIDADE               UF  USUARIO    VOL     PESO",
        "COLETA   PLACA    DATA E HORA PEDIDO  REMETENTE          CIDADE    UF  DESTINATARIO         CIDADE          UF     VOL        PESO",
        "REMETENTE                       DESTINATARIO                     COLETA    DATA E HORA  PEDIDO           COLETAR EM           PESO",
    };
    QString situacao;
    switch (c.situacao) {
    case Situacao::NaoEfetuadas: situacao = QStringLiteral("NAO EFETUADAS"); break;
    case Situacao::Todas: situacao = QStringLiteral("TODAS AS SITUACOES"); break;
    // Canceladas and Efetuadas come through here and print the caption handed in by the screen.
    default: situacao = shell::MaiusculasAZ(c.legendaDaSituacao); break;
    }
    // Compares with the exact wording of the screen's entry. Any other text is taken as a choice
    // of one client and is followed by the CNPJ and the name, as in "UM REMETENTE - " plus both.
    const QString cliente = c.movimento == QLatin1String("Todos os Clientes")
                                ? QStringLiteral("TODOS OS CLIENTES")
                                : shell::MaiusculasAZ(c.movimento) + QStringLiteral(" - ") + c.cnpj + QStringLiteral("  ") + c.razaoSocial;
    const auto cabecalho = [&] {
        job.print(1, 2, c.empresa);
        job.print(1, 110, QStringLiteral("Pagina.........:   ") + pagina(job.currentPage()));
        job.print(2, 110, QStringLiteral("Impresso em ") + text::dateToStr(c.impressoEm));
        job.print(2, 52, QStringLiteral("RELATORIO DE COLETAS"), print::Bold);
        job.print(3, 2, kRegua);
        job.print(4, 2, QStringLiteral("Filial de Origem.: ") + c.origem.trimmed(), print::Bold);
        job.print(5, 2, QStringLiteral("Filial de Destino: ") + c.destino.trimmed(), print::Bold);
        job.print(6, 2, QStringLiteral("Cliente..........: ") + cliente, print::Bold);
        if (c.mostraPeriodo)
            job.print(7, 2, QStringLiteral("Periodo..........: ") + text::dateToStr(c.inicio) + QStringLiteral(" a ") + text::dateToStr(c.fim),
                      print::Bold);
        job.print(8, 2, QStringLiteral("Ordenado por.....: ") + shell::MaiusculasAZ(c.ordem), print::Bold);
        job.print(9, 2, QStringLiteral("Situacao.........: ") + situacao, print::Bold);
        job.print(10, 2, kRegua);
        job.print(11, 2, QLatin1String(titulos[int(layout)]));
        job.print(12, 2, kRegua);
    };
    cabecalho();
    int lin = PrimeiraLinhaDoSetor;
    int quantidade = 0;
    qint64 volumes = 0;
    double peso = 0;
    for (const data::Row &r : linhas.rows) {
        if (lin > UltimaLinhaDeDados) {
            job.newPage();
            cabecalho();
            lin = PrimeiraLinhaDoSetor;
        }
        const CampoDoRelatorio l{linhas, r};
        switch (layout) {
        case Layout::A:
            job.print(lin, 2, l.texto("Coleta"));
            job.print(lin, 11, l.dataHora("PedidoDataHora"));
            job.print(lin, 31, l.texto("Remetente", 18));
            // Eleven characters from column 50 end at column 60, so the dash of the state at 61
            // follows the longest city directly.
            job.print(lin, 50, l.texto("CidadeRemetente", 11));
            job.print(lin, 61, u'-' + l.texto("UfRemetente"));
            job.print(lin, 65, l.texto("Destinatario", 18));
            job.print(lin, 84, l.texto("Cidade", 16));
            job.print(lin, 104, u'-' + l.texto("Uf"));
            job.print(lin, 109, l.texto("Usuario", 9));
            imprimeNumeroAte(job, lin, 123, u"####", l.numero("Volumes"));
            break;
        case Layout::B:
            job.print(lin, 2, l.texto("Coleta"));
            job.print(lin, 11, l.texto("Placa"));
            job.print(lin, 20, l.dataHora("PedidoDataHora"));
            job.print(lin, 40, l.texto("Remetente", 18));
            job.print(lin, 59, l.texto("CidadeRemetente", 10));
            job.print(lin, 68, u'-' + l.texto("UfRemetente"));
            job.print(lin, 73, l.texto("Destinatario", 18));
            job.print(lin, 94, l.texto("Cidade", 10));
            job.print(lin, 109, u'-' + l.texto("Uf"));
            imprimeNumeroAte(job, lin, 120, u"####", l.numero("Volumes"));
            break;
        case Layout::C:
            job.print(lin, 2, l.texto("Remetente", 30));
            job.print(lin, 34, l.texto("Destinatario", 30));
            job.print(lin, 67, l.texto("Coleta"));
            job.print(lin, 77, l.dataHora("PedidoDataHora"));
            // The date the pickup is due, unlike the client's report, which prints DataDaColeta in
            // this column.
            job.print(lin, 107, l.dataHora("DataParaColeta"));
            break;
        }
        // Outside the switch because all three layouts end with the weight at column 132.
        imprimeNumeroAte(job, lin, 132, kMascaraDoPeso, l.numero("Peso"));
        ++quantidade;
        // Layout C has no volumes column and its closing line shows no such total. In the others
        // each row is rounded before it is added, so two rows of 1.4 count as 2, not 3.
        if (layout != Layout::C)
            volumes += qRound64(l.numero("Volumes"));
        peso += l.numero("Peso");
        ++lin;
        // The callback is optional, and calling an empty std::function would throw. It runs once
        // per printed row, so a progress bar can take the number of rows as its maximum.
        if (avanca)
            avanca();
    }
    job.print(lin, 2, kRegua);
    ++lin;
    if (layout != Layout::C) {
        // The texts of this line are not printed from left to right; each is placed by its own
        // column, so their order does not matter.
        job.print(lin, 50, QStringLiteral("Total de Volumes ") + QString::number(volumes));
        job.print(lin, 2, QStringLiteral("Quantidade de Coleta(s) ") + QString::number(quantidade));
        job.print(lin, 105, QStringLiteral("Peso Total "));
    } else {
        job.print(lin, 2, QStringLiteral("Quantidade de Coleta(s) ") + QString::number(quantidade));
    }
    imprimeNumeroAte(job, lin, 132, kMascaraDoPeso, peso);
}

// --- the spreadsheet ----------------------------------------------------------------------

office::Sheet planilhaDeColetas(const data::DataPacket &linhas)
{
    // Each entry pairs a title with the field it reads. "Cidade" and "Uf" appear twice as titles:
    // the first pair reads the sender's fields, the second the destination's, so the field name is
    // what tells them apart.
    static const shell::ColunaDaPlanilha colunas[] = {
        {"Coleta", "Coleta", 10, ""},
        {"Filial Destino", "FilialDestino", 8, ""},
        {"Hora Pedido", "PedidoDataHora", 18, "dd/mm/yyyy hh:mm:ss"},
        {"Remetente", "Remetente", 40, ""},
        {"Bairro", "BairroRemetente", 25, ""},
        {"Cidade", "CidadeRemetente", 25, ""},
        {"Uf", "UfRemetente", 4, ""},
        {"Pessoa", "Pessoa", 25, ""},
        {"Telefone", "TelefoneRemetente", 15, ""},
        {"Data Coletar", "DataParaColeta", 12, "dd/mm/yyyy"},
        {"Volumes", "Volumes", 9, "#,##0"},
        {"Peso", "Peso", 12, "#,##0.000"},
        {"Destinatario", "Destinatario", 40, ""},
        {"Cidade", "Cidade", 25, ""},
        {"Uf", "Uf", 4, ""},
        {"Coletada", "DataDaColeta", 12, "dd/mm/yyyy"},
        {"Placa", "Placa", 10, ""},
        {"Usuário", "Usuario", 15, ""},
    };
    return shell::planilhaDasLinhas(linhas, colunas, QStringLiteral("Coleta"));
}

// QDir joins the parts, so a folder given with or without a closing slash leads to the same path.
QString arquivoDaPlanilha(const QString &pasta) { return QDir(pasta).filePath(QStringLiteral("Coleta.xlsx")); }

// Takes the path from arquivoDaPlanilha, so the message keeps naming the right file if the file
// name changes.
QString mensagemDaPlanilhaAberta(const QString &pasta) { return shell::mensagemDaPlanilhaAberta(arquivoDaPlanilha(pasta)); }

} // namespace cv::pickups::relatorio
