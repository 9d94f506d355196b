// The bills awaiting delivery and delivered: the filter's selection as a table (the CNPJ root a
// prefix, typed quotes and wildcards only data, the checked dates), the header's period, the
// client check, the two dot-matrix reports as page grids, the page report's colours and the
// spreadsheet's columns.
#include "delivery/reports/AguardandoEntrega.h"
#include "platform/data/DataPacket.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::aguardando;

namespace {

// Gives the value bound under a name, or the marker "<ausente>" when the selection has no such
// parameter. The marker lets a test tell a filter that was left out from one bound to an empty or
// null value.
QVariant parametroDaSelecao(const Selecao &s, const char *nome)
{
    for (const data::Param &p : s.params)
        if (p.name == QLatin1String(nome))
            return p.value;
    return QStringLiteral("<ausente>");
}

QList<QStringList> paginasDoTexto(const print::TextJob &job)
{
    QList<QStringList> p;
    for (const print::TextPage &page : job.document().pages)
        p.append(print::textGrid(page, job.settings()));
    return p;
}

// Looks up the style bits of the cell at a printed position, with line and column counted from 1,
// unlike the grids of paginasDoTexto. If several cells share the position the last one in the
// page's list wins; with none the result stays -1.
int estiloEm(const print::TextPage &page, int linha, int coluna)
{
    int estilo = -1;
    for (const print::TextCell &c : page.cells)
        if (c.line == linha && c.column == coluna)
            estilo = c.style;
    return estilo;
}

// Each case checks both halves of a selection: the condition that must stand in the SQL text and
// the value that must travel as :Cnpj. A new kind of client filter needs a row here for each form
// of comparison.
TEST(SelecaoDeAguardando, FiltrosComoParametros)
{
    struct Caso {
        const char *nome;
        TipoDeCliente cliente;
        const char *cnpj;
        // True compares only the CNPJ root, through like; false compares the whole typed text with
        // an equals sign.
        bool base;
        const char *condicao;     // in the text
        const char *parametro;    // :Cnpj
    };
    // In the root cases the part from the slash on is dropped and a % is appended, so
    // 11.222.333/0001-81 becomes 11.222.333%. In the last case the typed % and _ get a backslash
    // first, which ESCAPE turns back into plain characters; only the final % still works as a
    // wildcard.
    const Caso casos[] = {
        {"raiz do remetente", TipoDeCliente::PorRemetente, "11.222.333/0001-81", true, "(Cnh.CnpjRemetente like :Cnpj ESCAPE '\\')",
         "11.222.333%"},
        {"raiz do destinatario", TipoDeCliente::PorDestinatario, "11.222.333/0001-81", true,
         "(Cnh.CnpjDestinatario like :Cnpj ESCAPE '\\')", "11.222.333%"},
        {"cnpj inteiro", TipoDeCliente::PorRemetente, "11.222.333/0001-81", false, " and Cnh.CnpjRemetente=:Cnpj",
         "11.222.333/0001-81"},
        {"aspas sao dados", TipoDeCliente::PorRemetente, "1' or '1'='1", false, " and Cnh.CnpjRemetente=:Cnpj", "1' or '1'='1"},
        {"curinga na raiz", TipoDeCliente::PorRemetente, "1%.2_2.333/0001-81", true, "like :Cnpj", "1\\%.2\\_2.333%"},
    };
    for (const Caso &c : casos) {
        Filtro f;
        f.cliente = c.cliente;
        f.cnpj = QLatin1String(c.cnpj);
        f.baseCnpj = c.base;
        const Selecao s = selecao(f);
        EXPECT_TRUE(s.sql.contains(QLatin1String(c.condicao))) << c.nome;
        EXPECT_EQ(parametroDaSelecao(s, "Cnpj").toString(), QLatin1String(c.parametro)) << c.nome;
        // The typed text must not show up anywhere in the SQL, whatever it contains; this is what
        // the quotes case depends on.
        EXPECT_FALSE(s.sql.contains(QLatin1String(c.cnpj))) << c.nome;
        // The client check asks only whether something was typed. Even the quotes case, which is
        // no CNPJ at all, counts as a client.
        EXPECT_FALSE(faltaCliente(f)) << c.nome;
    }
    Filtro vazio;
    vazio.cliente = TipoDeCliente::PorRemetente;
    // What an untouched CNPJ field holds: the mask's punctuation and blanks. It has to count as
    // empty, or a search by sender would run with no client chosen.
    vazio.cnpj = QStringLiteral("  .   .   /    -  ");
    EXPECT_TRUE(faltaCliente(vazio));
    // With all clients chosen the same blank text is acceptable, and the selection must then leave
    // the CNPJ condition out altogether.
    vazio.cliente = TipoDeCliente::Todos;
    EXPECT_FALSE(faltaCliente(vazio));
    EXPECT_FALSE(selecao(vazio).sql.contains(QStringLiteral(":Cnpj")));
}

// Covers the four combinations of checked and unchecked dates, then reuses one filter across the
// three screens. The second half depends on its order, since every step keeps the fields set by
// the steps before it.
TEST(SelecaoDeAguardando, DatasMarcadasEAsFiliais)
{
    struct Caso {
        // An empty optional stands for a date left unchecked, which must add no condition to the
        // SQL.
        std::optional<QDate> inicio, fim;
        bool temInicio, temFim;
        const char *periodo;
    };
    const QDate a(2026, 12, 1), b(2026, 12, 15);
    const Caso casos[] = {{a, b, true, true, "PERIODO DE 01/12/2026 A 15/12/2026"},
                          {a, std::nullopt, true, false, "PERIODO A PARTIR DE 01/12/2026"},
                          {std::nullopt, b, false, true, "PERIODO ATE 15/12/2026"},
                          {std::nullopt, std::nullopt, false, false, "PERIODO - NAO INFORMADO"}};
    for (const Caso &c : casos) {
        Filtro f;
        f.inicio = c.inicio;
        f.fim = c.fim;
        const Selecao s = selecao(f);
        EXPECT_EQ(s.sql.contains(QStringLiteral("Cnh.DataDeEmissao>=:DataDeEmissaoInicio")), c.temInicio) << c.periodo;
        EXPECT_EQ(s.sql.contains(QStringLiteral("Cnh.DataDeEmissao<=:DataDeEmissaoFim")), c.temFim) << c.periodo;
        EXPECT_EQ(textoDoPeriodo(c.inicio, c.fim), QLatin1String(c.periodo));
        // The end is bound to the last millisecond of its day. With midnight instead, bills issued
        // during 15/12 would fall outside a period ending on 15/12.
        if (c.temFim)
            EXPECT_EQ(parametroDaSelecao(s, "DataDeEmissaoFim").toDateTime(), QDateTime(b, QTime(23, 59, 59, 999)));
    }
    Filtro f;
    // Branches arrive as the screen shows them, code and abbreviation together; only the code
    // before the dash may reach the parameters, so "02-CPS" is bound as "02".
    f.filial = QStringLiteral("02-CPS");
    f.destino = QStringLiteral("01-SPO");
    Selecao s = selecao(f);
    EXPECT_EQ(parametroDaSelecao(s, "FilialLancamento").toString(), QStringLiteral("02"));
    EXPECT_EQ(parametroDaSelecao(s, "FilialDestino").toString(), QStringLiteral("01"));
    // The filter's screen has not been set yet, so this is the default one, which takes only bills
    // without a delivery date.
    EXPECT_TRUE(s.sql.contains(QStringLiteral("Cnh.DataDeEntrega is null")));
    // the delivered screen: no destination, the undelivered ones only when asked
    f.tela = Tela::Entregues;
    s = selecao(f);
    // The destination is still filled in the filter, so the marker proves that the screen ignores
    // it, not that it was empty.
    EXPECT_EQ(parametroDaSelecao(s, "FilialDestino").toString(), QStringLiteral("<ausente>"));
    EXPECT_TRUE(s.sql.contains(QStringLiteral("Cnh.DataDeEntrega is not null")));
    EXPECT_TRUE(s.sql.startsWith(QStringLiteral("Select Cnh.CnpjRemetente, Cnh.CnpjDestinatario,")));
    // Asking for the undelivered bills too removes the delivery condition rather than inverting
    // it, so both kinds come back.
    f.naoEntregues = true;
    EXPECT_FALSE(selecao(f).sql.contains(QStringLiteral("DataDeEntrega is not null")));
    f.tela = Tela::Grafico;
    f.hoje = QDate(2026, 12, 18);
    s = selecao(f);
    EXPECT_EQ(parametroDaSelecao(s, "Linha").toString(), QStringLiteral("001"));
    // The delay is worked out in the query against a :Hoje parameter, not against the database's
    // own clock.
    EXPECT_TRUE(s.sql.contains(QStringLiteral("datediff(Cnh.PrevisaoDeEntrega, :Hoje) as Atraso")));
}

// Builds the common bill of the text reports: issued on 10/12, due on 15/12, freight 100.50.
// Delivery and occurrence are left at their defaults, which the reports print as undelivered and
// without occurrence; tests set only what they are about. The dates and the freight feed the
// expected delays and totals below, so changing them means recalculating those.
Conhecimento bill(const char *numero, const char *remetente, const char *cnpj)
{
    Conhecimento k;
    k.remetente = QLatin1String(remetente);
    k.destinatario = QStringLiteral("MERCADO DESTINATARIO SA");
    k.cnpjRemetente = QLatin1String(cnpj);
    k.cnpjDestinatario = QStringLiteral("61.117.928/0001-39");
    k.filialOrigem = QStringLiteral("01");
    k.sigla = QStringLiteral("SPOX");
    k.conhecimento = QLatin1String(numero);
    k.emissao = QDateTime(QDate(2026, 12, 10), QTime(8, 0));
    k.previsao = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
    k.cidade = QStringLiteral("CAMPINAS DO INTERIOR PAULISTA");
    k.uf = QStringLiteral("SP");
    k.cifFob = QStringLiteral("CIF");
    k.frete = 100.5;
    return k;
}

// The header is filled by position, so a field inserted or moved in Cabecalho shifts these values.
// The period has a start and no end.
Cabecalho cabecalhoDoTeste()
{
    return {QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"), QDate(2026, 12, 18), QStringLiteral("REMETENTE"), QStringLiteral("TODAS"),
            QStringLiteral("02-CPS"), QString(), QDate(2026, 12, 1), std::nullopt, false};
}

TEST(TextoDeAguardando, OcorrenciaEmNegritoEASolucao)
{
    print::TextJob job(configuracaoDoTexto(QStringLiteral("Relatório")));
    // The offsets and the 158-dash rule checked below hold only for this width.
    EXPECT_EQ(job.settings().columns, 158);
    EXPECT_EQ(job.settings().pitch, print::Pitch::S20cpp);
    EXPECT_EQ(job.settings().printer, print::PrinterModel::Rima);
    // The job is opened before anything is printed into it, here and in the other text tests.
    job.open();
    Conhecimento com = bill("00000011", "REMETENTE COM OCORRENCIA LTDA", "52.604.318/0001-07");
    com.codigoDaOcorrencia = QStringLiteral("0000009901");
    com.dataDaOcorrencia = QDateTime(QDate(2026, 12, 16), QTime(0, 0));
    com.descricao = QStringLiteral("CLIENTE FECHADO PARA BALANCO");
    com.solucionada = QStringLiteral("SIM");
    // Differs from the first bill only in number and solution, so a difference between their
    // occurrence columns can come only from that.
    Conhecimento aberta = com;
    aberta.conhecimento = QStringLiteral("00000013");
    aberta.solucionada = QStringLiteral("NAO");
    imprimeAguardando(job, cabecalhoDoTeste(), {com, bill("00000012", "REMETENTE SEM OCORRENCIA", "52.604.318/0001-07"), aberta});
    const auto p = paginasDoTexto(job);
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(test::matchesGolden(p[0], QStringLiteral("delivery/reports/tests/golden/AguardandoEntrega.txt")));
    // The description is cut to 18 characters, which keeps the solution in its own column at the
    // end of the line.
    EXPECT_EQ(p[0].value(7).mid(121), QStringLiteral("16/12/26   000-CLIENTE FECHADO PA SIM"));
    EXPECT_EQ(p[0].value(8).size(), 120);   // nothing past the state without an occurrence
    EXPECT_EQ(p[0].value(9).right(3), QStringLiteral("NAO"));
    EXPECT_EQ(p[0].value(10), QString(158, u'-'));
    const print::TextPage &pagina = job.document().pages.first();
    // Column 122 is where the occurrence part starts, the same place as mid(121) above.
    EXPECT_EQ(estiloEm(pagina, 8, 122) & print::Bold, print::Bold);
    // The bill's own columns stay in normal type. A missing cell would fail here too, because -1
    // has every bit set.
    EXPECT_EQ(estiloEm(pagina, 8, 1) & print::Bold, 0);
}

TEST(TextoDeAguardando, NovaPaginaQuandoChegaNaLinha64)
{
    print::TextJob job(configuracaoDoTexto(QStringLiteral("Relatório")));
    job.open();
    QList<Conhecimento> l;
    // The pointer is valid only until the end of this statement; bill copies the text into a
    // QString before that.
    for (int i = 0; i < 57; ++i)
        l.append(bill(QByteArray::number(i).rightJustified(8, '0').constData(), "REMETENTE", "52.604.318/0001-07"));
    imprimeAguardando(job, cabecalhoDoTeste(), l);
    const auto p = paginasDoTexto(job);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[0].value(62).contains(QStringLiteral("00000055")));   // line 63, the last of the page
    // The closing rule belongs to the end of the report, so a full page ends without one.
    EXPECT_TRUE(p[0].value(63).isEmpty());
    EXPECT_TRUE(p[1].value(7).contains(QStringLiteral("00000056")));
    EXPECT_EQ(p[1].value(3).right(10), QStringLiteral("PAGINA   2"));
    // The rule follows directly after the single bill carried over.
    EXPECT_EQ(p[1].value(8), QString(158, u'-'));
}

// Two senders make two groups. The first mixes an early, a late and an undelivered bill; the
// second has a single bill, which must still get its own sub-total.
TEST(TextoDeEntregues, AtrasoNegativoNaoEntregueESubTotalDeUmSo)
{
    print::TextJob job(configuracaoDoTexto(QStringLiteral("Relatório")));
    job.open();
    Conhecimento cedo = bill("00000021", "PRIMEIRO REMETENTE", "52.604.318/0001-07");
    // Delivered on 12/12 at 14:00 against a forecast of 15/12 at midnight, which is -3: the delay
    // counts calendar days and ignores the hours.
    cedo.entrega = QDateTime(QDate(2026, 12, 12), QTime(14, 0));
    Conhecimento tarde = cedo;
    tarde.conhecimento = QStringLiteral("00000022");
    tarde.entrega = QDateTime(QDate(2026, 12, 17), QTime(9, 0));
    tarde.cifFob = QStringLiteral("FOB");
    Conhecimento naoEntregue = bill("00000023", "PRIMEIRO REMETENTE", "52.604.318/0001-07");
    // The other sender and CNPJ start the second group.
    Conhecimento semPrevisao = bill("00000024", "SEGUNDO REMETENTE", "11.222.333/0001-81");
    semPrevisao.previsao = QDateTime();
    semPrevisao.entrega = QDateTime(QDate(2026, 12, 13), QTime(0, 0));
    Cabecalho c = cabecalhoDoTeste();
    // Changes the title to the one for bills with and without a delivery date, checked below.
    c.naoEntregues = true;
    c.nomeDoCliente = QStringLiteral("UM CLIENTE COM O NOME MAIOR DE TRINTA LETRAS");
    imprimeEntregues(job, c, {cedo, tarde, naoEntregue, semPrevisao});
    const auto p = paginasDoTexto(job);
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(test::matchesGolden(p[0], QStringLiteral("delivery/reports/tests/golden/ConhecimentosEntregues.txt")));
    EXPECT_EQ(p[0].value(1).mid(64, 39), QStringLiteral("CONHECIMENTOS COM E SEM DATA DE ENTREGA"));
    // The caption takes 10 of the 40 characters read here, leaving room for 30 letters of the
    // name.
    EXPECT_EQ(p[0].value(3).mid(64, 40).trimmed(), QStringLiteral("CLIENTE - UM CLIENTE COM O NOME MAIOR DE"));
    EXPECT_EQ(p[0].value(7).mid(101, 16), QStringLiteral("12/12/26      -3"));
    // From 15/12 to 17/12 the delay is 2.
    EXPECT_EQ(p[0].value(8).mid(101, 16), QStringLiteral("17/12/26       2"));
    EXPECT_EQ(p[0].value(9).mid(132, 3), QStringLiteral("NAO"));
    EXPECT_EQ(p[0].value(11).mid(101, 10), QStringLiteral("SUB-TOTAIS"));
    // Three bills of 100.50: the undelivered one and the FOB one count towards the freight as
    // well.
    EXPECT_EQ(p[0].value(11).right(12), QStringLiteral("      301,50"));
    // the second group has one bill without forecast: empty forecast and delay, its own sub-total
    EXPECT_EQ(p[0].value(13).mid(91, 25).trimmed(), QStringLiteral("13/12/26"));
    EXPECT_EQ(p[0].value(15).mid(101, 10), QStringLiteral("SUB-TOTAIS"));
    EXPECT_EQ(p[0].value(15).right(12), QStringLiteral("      100,50"));
    EXPECT_EQ(p[0].value(17).mid(101, 11), QStringLiteral("TOTAL GERAL"));
    // 301.50 of the first group plus 100.50 of the second.
    EXPECT_EQ(p[0].value(17).right(12), QStringLiteral("      402,00"));
}

// Rows for the page report and the spreadsheet, seen from 18/12: due in two days, one day late,
// due today, and without forecast. Values are matched to fields by position, so a field added to
// the list needs its value at the same place in the row.
data::DataPacket linhasDoGrafico()
{
    data::DataPacket p;
    for (const char *c : {"RazaoSocialRem", "RazaoSocialDes", "FilialLancamento", "FilialOrigem", "Sigla", "Conhecimento", "NotaFiscal",
                          "DataDeEmissao", "PrevisaoDeEntrega", "Cidade", "Uf", "DescricaoOcorrencia", "Historico",
                          "DataDeLancamento", "Sol", "Atraso"})
        p.fields.append(data::FieldDef{QLatin1String(c)});
    const auto linha = [](const char *numero, const QDate &previsao, const QVariant &atraso) {
        return data::Row{QStringLiteral("REMETENTE"), QStringLiteral("DESTINATARIO"), QStringLiteral("01"), QStringLiteral("01"),
                         QStringLiteral("SPO"), QLatin1String(numero), QStringLiteral("1001"),
                         QDateTime(QDate(2026, 12, 10), QTime(0, 0)), QDateTime(previsao, QTime(0, 0)), QStringLiteral("CAMPINAS"),
                         QStringLiteral("SP"), QStringLiteral("CLIENTE FECHADO"),
                         QStringLiteral("VOLTAR AMANHA APOS O MEIO DIA, FALAR COM O ENCARREGADO"),
                         QDateTime(QDate(2026, 12, 16), QTime(0, 0)), QStringLiteral("NAO"), atraso};
    };
    const QDate hoje(2026, 12, 18);
    p.rows = {linha("00000031", hoje.addDays(2), -2), linha("00000032", hoje.addDays(-1), 1), linha("00000033", hoje, 0)};
    p.rows.append(linha("00000034", QDate(), QVariant()));
    // Index 8 is PrevisaoDeEntrega. The helper has put an invalid date-time there, which is still
    // a filled variant; an empty one is needed to stand for a null column, and the spreadsheet
    // test checks for exactly that.
    p.rows.last()[8] = QVariant();
    return p;
}

// Checks the page report through its prepared items, found by name. The bill's colour goes with
// the delay, while the forecast's colour comes from comparing it with the server's date in the
// header.
TEST(RelatorioGrafico, VermelhoQuandoAtrasadoEAPrevisaoPelaDataDoServidor)
{
    const data::DataPacket linhas = linhasDoGrafico();
    // The report receives only a pointer to this source, so the source has to outlive the
    // preparation of the pages.
    print::PacketRowSource fonte(linhas);
    CabecalhoDoGrafico c;
    c.empresa = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
    c.inicio = QDate(2026, 12, 1);
    c.fim = QDate(2026, 12, 18);
    c.impressoEm = QDateTime(QDate(2026, 12, 18), QTime(10, 30));
    c.dataDoServidor = QDate(2026, 12, 18);
    const auto r = relatorioGrafico(c, &fonte);
    EXPECT_TRUE(r->setup.landscape);
    const print::PageDocument &d = r->prepare();
    ASSERT_EQ(d.pages.size(), 1);
    // These point into the prepared document, so they are usable only while the report and its
    // pages stay as they are.
    QList<const print::PageItem *> atraso, previsao, numero;
    for (const print::PageItem &i : d.pages[0].items) {
        if (i.name == QLatin1String("QRDBText_Atraso"))
            atraso.append(&i);
        else if (i.name == QLatin1String("QRDBText_PrevisaoDeEntrega"))
            previsao.append(&i);
        else if (i.name == QLatin1String("QRDBText_Conhecimento"))
            numero.append(&i);
    }
    // A blank delay still produces an item, so index n in these lists is row n of the packet.
    ASSERT_EQ(atraso.size(), 4);
    ASSERT_EQ(numero.size(), 4);
    // not yet late: blank delay, black; one day late: red with 1
    EXPECT_EQ(atraso[0]->text, QString());
    EXPECT_EQ(numero[0]->font.color, QColor(Qt::black));
    EXPECT_EQ(atraso[1]->text, QStringLiteral("1"));
    EXPECT_EQ(atraso[1]->font.color, QColor(Qt::red));
    EXPECT_EQ(numero[1]->font.color, QColor(Qt::red));
    // Due today means a delay of 0, which prints as blank just like a negative one.
    EXPECT_EQ(atraso[2]->text, QString());
    // the forecast: black from the server's day on, red before it, black without one
    EXPECT_EQ(previsao[0]->font.color, QColor(Qt::black));
    EXPECT_EQ(previsao[1]->font.color, QColor(Qt::red));
    EXPECT_EQ(previsao[2]->font.color, QColor(Qt::black));
    EXPECT_EQ(previsao[3]->font.color, QColor(Qt::black));
    EXPECT_EQ(previsao[3]->text, QString());
    // a long text is cut to its column
    for (const print::PageItem &i : d.pages[0].items)
        if (i.name == QLatin1String("QRDBText_Historico"))
            EXPECT_TRUE(i.text.startsWith(QStringLiteral("VOLTAR AMANHA")) && i.text.size() < 40) << i.text.toStdString();
    const QStringList textos = d.pages[0].texts();
    // The last text shows that branch and abbreviation are joined into one column on paper; the
    // spreadsheet keeps them apart.
    for (const char *t : {"CONHECIMENTOS AGUARDANDO ENTREGA", "Impresso em 18/12/2026 10:30:00", "DESTINATÁRIO", "LANCTO OCO", "D/A",
                          "01 SPO"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
}

// The packet's sixteen fields become fourteen columns, so positions differ between the two: the
// bill's number is field 5 but column 4, and the delay is field 15 but column 13.
TEST(RelatorioGrafico, PlanilhaComAsColunasNaOrdemDoRelatorio)
{
    const office::Sheet s = planilha(linhasDoGrafico());
    QStringList titulos;
    for (const office::SheetColumn &c : s.columns)
        titulos << c.title;
    EXPECT_EQ(titulos, (QStringList{"Remetente", QString::fromUtf8("Destinatário"), "Origem", "Sigla", "CT-e", "NF-e",
                                    QString::fromUtf8("Emissão"), QString::fromUtf8("Previsão"), "Cidade Destino", "Uf",
                                    QString::fromUtf8("Ocorrência"), QString::fromUtf8("Histórico"), "Lancto Oco", "D/A"}));
    ASSERT_EQ(s.rows.size(), 4);
    EXPECT_EQ(s.rows[1][4].toString(), QStringLiteral("00000032"));
    EXPECT_EQ(s.rows[1][13].toInt(), 1);
    // A bill without forecast leaves an empty cell, not an invalid date.
    EXPECT_TRUE(s.rows[3][7].isNull());
    // The caller chooses only the folder; the file name is fixed.
    EXPECT_EQ(QFileInfo(arquivoDaPlanilha(QStringLiteral("/pasta"))).fileName(), QStringLiteral("CT-e_AguardandoEntrega.xlsx"));
}

} // namespace
