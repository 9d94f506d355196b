/*
 * Prints three campaign reports as fixed-column text pages and runs the screens that ask for their
 * criteria. A screen's Imprimir opens a parameterised search through abre, copies the rows into a
 * list of plain structs and hands the list to a free function that lays out the pages on a
 * TextJob. Those layout functions touch no screen or dataset, and where they group rows they rely
 * on the list's order alone. The settings function next to each layout fixes the page width its
 * column numbers must fit. Two screens also ask a second broker for the server's clock, before the
 * job opens, so a failed call leaves no job begun.
 */
#include "loads/reports/ImpressosDeCampanha.h"

#include "loads/reports/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/RegrasFrota.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace cv::loads::reports {

namespace {

// Literals with accents must come through here: they are UTF-8, and QLatin1String would turn each
// accented letter into two characters and shift the columns after it.
QString textoDaCampanha(const char *t) { return QString::fromUtf8(t); }

// One heading line: each title at its column, blanks between, `largura` characters in all.
QString titulos(std::initializer_list<std::pair<int, const char *>> t, int largura)
{
    QString l;
    // Columns count from 1, so the line is padded to one less than the title's column: PRODUTO at
    // 1 takes 1 to 7, blanks run to 13, and DESCRICAO begins at 14. Padding never cuts, so a title
    // reaching past the next one's column pushes that one to the right. Titles must be in
    // ascending column order and plain ASCII.
    for (const auto &[coluna, texto] : t)
        l = l.leftJustified(coluna - 1) + QLatin1String(texto);
    return l.leftJustified(largura);
}

// Every dataset of the three screens is made here, so they share one provider and differ only in
// name, broker and the statement given to them later.
data::ClientDataSet *conjuntoDaCampanha(QObject *dono, const char *nome, remote::ConnectionBroker *broker)
{
    return registers::novoDataSet(dono, nome, broker, QStringLiteral("DataSetProvider_Geral"));
}

// A campaign code as the tables keep it, ten digits; nullopt when it is not a number.
std::optional<QString> codigoDaCampanha(const QString &texto)
{
    try {
        // Adding 0 leaves the number as it is and uses only the padding to ten digits, so 123
        // becomes 0000000123. Only the conversion error turns into nullopt; any other exception
        // goes on to the caller.
        return shell::IncrementaComZeros(texto.trimmed(), 0, 10);
    } catch (const shell::ErroDeConversao &) {
        return std::nullopt;
    }
}

// The remote call may throw, and nothing is caught here: the caller has to handle it before it
// opens a print job.
QString dataHoraDoServidor(remote::ConnectionBroker *b)
{
    return text::dateTimeToStr(b->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
}

constexpr int kUltimaLinhaDosProdutos = 60, kUltimaLinhaDosRoteiros = 63, kUltimaLinhaSemData = 63;

} // namespace

// The letterhead goes by the two-digit branch code, blanks around it ignored. Any other code gives
// an empty string, which the page headers take as no letterhead and leave the place blank.
QString timbreDaFilial(const QString &filial)
{
    const QString f = filial.trimmed();
    if (f == QLatin1String("01"))
        return QStringLiteral("VRK TRANSPORTES DAVU");
    if (f == QLatin1String("02"))
        return QStringLiteral("VRK LOGISTICA DAVU");
    return {};
}

// The width of 132 is the one the rules, the heading line and the quantity column of
// imprimeProdutosPorCampanha are built to; change them together.
print::TextSettings configuracaoDosProdutos()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 132, textoDaCampanha("Relatório de Campanha"));
    s.printer = print::PrinterModel::Personalizado;
    s.testPort = false;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    s.preview.caption = QStringLiteral("Visualização Relatorio de Campanha");
    s.preview.showRead = false;
    return s;
}

void imprimeProdutosPorCampanha(print::TextJob &job, const CabecalhoDaCampanha &c, const QList<MaterialDaCampanha> &materiais)
{
    int pagina = 1;
    // The header captures the page counter by reference, so the counter has to be raised before
    // the header is printed again. Its fields are placed by line and column and not from left to
    // right: the letterhead at column 1 comes after the page number at column 130.
    auto cabecalho = [&] {
        job.print(1, 40, textoDaCampanha("RELATÓRIO DE CAMPANHA Nº ") + c.campanha, print::Bold);
        // Sixty characters from column 30 end at column 89, clear of the block that starts at 99.
        job.print(2, 30, c.descricao.left(60), print::Bold);
        job.print(1, 99, QStringLiteral("PAGINA................: "), print::Bold);
        job.print(1, 130, text::formatFloat(u"000", pagina), print::Bold);
        job.print(2, 99, QStringLiteral("CAMPANHA   No.........: "));
        job.print(2, 123, c.campanha.trimmed(), print::Bold);
        if (const QString timbre = timbreDaFilial(c.filial); !timbre.isEmpty())
            job.print(1, 1, timbre, print::Bold);
        job.print(2, 1, c.endereco);
        job.print(3, 1, c.cidade);
        job.print(3, 30, QStringLiteral("Cadsatrado por ") + c.usuario.trimmed() + QStringLiteral(" e Impresso por ") + c.usuarioImp.trimmed());
        job.print(3, 99, QStringLiteral("EMISSAO...............: ") + text::dateToStr(c.emissao));
        const QString traco(132, u'-');
        job.print(4, 1, traco, print::Bold);
        job.print(5, 1, titulos({{1, "PRODUTO"}, {14, "DESCRICAO"}, {123, "QUANTIDADE"}}, 132), print::Bold);
        job.print(6, 1, traco, print::Bold);
    };
    cabecalho();
    int linha = 7;
    double total = 0;
    for (qsizetype i = 0; i < materiais.size(); ++i) {
        const MaterialDaCampanha &m = materiais[i];
        job.print(linha, 1, m.codigo);
        job.print(linha, 14, m.descricao);
        // The mask is 11 characters wide, so from column 122 it ends at 132, the page's last
        // column.
        job.printNumber(linha, 122, QStringLiteral("##########0"), m.quantidade);
        total += m.quantidade;
        ++linha;
        // A page is broken only when another material follows. With exactly 54 the line reaches 61
        // and the total stays on this page; with 55 the last one goes to a second page. Without
        // the second test a full last page would be followed by one holding a header and the total
        // alone.
        if (linha > kUltimaLinhaDosProdutos && i + 1 < materiais.size()) {
            job.newPage();
            ++pagina;
            cabecalho();
            linha = 7;
        }
    }
    job.print(linha, 1, QString(132, u'-'));
    job.print(linha + 1, 70, QStringLiteral("TOTAL GERAL DOS PRODUTOS: "));
    job.printNumber(linha + 1, 122, QStringLiteral("##########0"), total);
}

// The width of 133 matches the rules and the right edge of the page number in
// imprimeRoteirosPorBandeira.
print::TextSettings configuracaoDosRoteiros()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 133, QStringLiteral("Romaneio de Carregamento"));
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    return s;
}

// Stores are grouped by runs of equal route, compared without surrounding blanks. The list must
// therefore arrive ordered by route: a route that came back later in the list would get a second
// heading.
void imprimeRoteirosPorBandeira(print::TextJob &job, const QString &filial, const QString &dataHora, const QList<LojaDaBandeira> &lojas)
{
    auto cabecalho = [&] {
        if (const QString timbre = timbreDaFilial(filial); !timbre.isEmpty())
            job.print(1, 1, timbre);
        job.print(3, 1, QStringLiteral("IMPRESSO EM "));
        job.print(3, 13, dataHora);
        job.printCentered(1, 62, QStringLiteral("ROTEIROS POR BANDEIRA"), print::Bold);
        // The number comes from the job itself, so the header has to be printed after newPage,
        // never before it.
        job.printRight(1, 133, QStringLiteral("Pagina: ") + QString::number(job.currentPage()), print::RightEdge::EndsAt);
        job.print(4, 1, QString(133, u'-'));
        job.print(5, 1, titulos({{9, "LOJA"}, {49, "BANDEIRA"}, {70, "BAIRRO"}, {99, "CIDADE"}, {132, "UF"}}, 133), print::Bold);
        job.print(6, 1, QString(133, u'-'));
    };
    auto titulo = [](const QString &roteiro) {
        return roteiro.isEmpty() ? QStringLiteral("ROTEIRO EM BRANCO") : QStringLiteral("ROTEIRO ") + roteiro;
    };
    cabecalho();
    int linha = 7;
    qsizetype i = 0;
    while (i < lojas.size()) {
        const QString roteiro = lojas[i].roteiro.trimmed();
        job.print(linha, 1, titulo(roteiro), print::Bold);
        ++linha;
        // line 63 is the page's last; the route goes on under its heading on the next page
        auto quebra = [&] {
            if (linha < kUltimaLinhaDosRoteiros + 1 || i >= lojas.size())
                return;
            job.newPage();
            cabecalho();
            linha = 7;
            if (lojas[i].roteiro.trimmed() == roteiro) {
                job.print(linha, 1, titulo(roteiro), print::Bold);
                ++linha;
            }
        };
        quebra();
        while (i < lojas.size() && lojas[i].roteiro.trimmed() == roteiro) {
            const LojaDaBandeira &l = lojas[i];
            // The name is cut at 27 so the text stays short of the BANDEIRA column: a store number
            // of 11 characters, the hyphen and 27 more run from column 9 to 47. The cuts below
            // keep their own columns apart in the same way.
            job.print(linha, 9, l.loja.trimmed() + u'-' + l.fantasia.trimmed().left(27));
            job.print(linha, 49, l.bandeira.trimmed().left(18));
            job.print(linha, 70, l.bairro.trimmed().left(15));
            job.print(linha, 99, l.cidade.trimmed().left(20));
            job.print(linha, 132, l.uf.trimmed());
            ++linha;
            ++i;
            quebra();
        }
    }
    job.print(linha, 1, QString(133, u'-'));
}

print::TextSettings configuracaoSemData()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S20cpp, 66, 157, QString());
    s.printer = print::PrinterModel::Rima;
    s.testPort = false;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Ruled;
    return s;
}

// Each campaign gets one line, with its stores indented under it. Grouping is by runs of the same
// campaign code, so the list must keep a campaign's stores together.
void imprimeCampanhasSemData(print::TextJob &job, const QString &razaoSocial, const QDate &hoje, const QList<LojaSemData> &lojas)
{
    auto cabecalho = [&] {
        job.print(2, 1, razaoSocial.trimmed(), print::Bold);
        job.print(2, 148, text::dateToStr(hoje), print::Bold);
        job.print(2, 65, textoDaCampanha("Relatório de Campanhas sem Data de Entrega"), print::Bold);
        job.print(4, 149, QStringLiteral("PAGINA"), print::Bold);
        job.printNumber(4, 155, QStringLiteral("###"), job.currentPage(), print::Bold);
        job.print(5, 1, QString(157, u'-'));
        job.print(6, 1, titulos({{1, "CAMPANHA"}, {13, "DESCRICAO"}, {76, "EMISSAO"}, {124, "USUARIO"}}, 131), print::Bold);
        job.print(7, 1, QString(157, u'-'));
    };
    cabecalho();
    int linha = 8;
    qsizetype i = 0;
    while (i < lojas.size()) {
        if (linha > kUltimaLinhaSemData) {
            job.newPage();
            cabecalho();
            linha = 8;
        }
        // the campaign's line, again at the top of a page its stores go on to
        const LojaSemData &c = lojas[i];
        job.print(linha, 1, c.campanha.trimmed());
        job.print(linha, 13, c.descricao.trimmed());
        job.print(linha, 76, text::dateTimeToStr(c.emissao));
        job.print(linha, 124, c.usuario.trimmed());
        ++linha;
        // The reference c stays on the first store of this pass while i moves on, which is what
        // the code is compared with.
        while (i < lojas.size() && lojas[i].campanha == c.campanha && linha <= kUltimaLinhaSemData) {
            const LojaSemData &l = lojas[i];
            job.print(linha, 34, QStringLiteral("LOJA ") + l.loja.trimmed());
            job.print(linha, 55, l.fantasia.trimmed());
            job.print(linha, 95, l.cidade.trimmed());
            job.print(linha, 130, l.uf.trimmed());
            // A blank relacaoDeEntrega, spaces included, decides the first text; any content gives
            // the second.
            job.print(linha, 140, l.relacaoDeEntrega.trimmed().isEmpty() ? QStringLiteral("LOCAL VRK") : QStringLiteral("LOCAL EM VIAGEM"));
            ++linha;
            ++i;
        }
    }
    job.print(linha, 1, QString(157, u'-'));
}

TForm_ProdutosPorCampanha::TForm_ProdutosPorCampanha(remote::ConnectionBroker *broker, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_ProdutosPorCampanha"), QStringLiteral("Quantidade de Produtos por Campanha"), parent,
                      {QStringLiteral("Ajuda"), QStringLiteral("Configurar")}),
      m_broker(shell::brokerDaTela(broker, QStringLiteral("Operacional")))
{
    ClientDataSet_Relatorio = conjuntoDaCampanha(this, "ClientDataSet_Relatorio", m_broker);
    ClientDataSet_Filial = conjuntoDaCampanha(this, "ClientDataSet_Filial", m_broker);
    Edit_Campanha = new QLineEdit(this);
    Edit_Campanha->setObjectName(QStringLiteral("Edit_Campanha"));
    // The same ten digits codigoDaCampanha pads to, so the padded code fits when it is written
    // back.
    Edit_Campanha->setMaxLength(10);
    criterios()->addRow(textoDaCampanha("Código da Campanha"), Edit_Campanha);
}

void TForm_ProdutosPorCampanha::Imprimir()
{
    // The padded code goes back into the field because both the search parameter and the printed
    // header read it from there.
    if (const auto codigo = codigoDaCampanha(Edit_Campanha->text()))
        Edit_Campanha->setText(*codigo);
    else {
        // the old screen went on with the code as typed, which finds no campaign
        ui::showMessage(QStringLiteral("Utilize apenas números para este campo."));
        Edit_Campanha->setFocus();
    }
    const shell::TConfig &cfg = shell::Config();
    const data::Params params{{QStringLiteral("Filial"), cfg.Filial.trimmed()}, {QStringLiteral("CodigoDaCampanha"), Edit_Campanha->text().trimmed()}};
    if (!abre(ClientDataSet_Relatorio, QLatin1String(consulta::ProdutosDaCampanha), params, textoDaCampanha("Aguarde...Pesquisando Campsnha!")))
        return;
    data::ClientDataSet *ds = ClientDataSet_Relatorio;
    if (ds->isEmpty()) {
        ui::messageBox(textoDaCampanha("Campanha não Cadastrada!"), QStringLiteral("Informação"), ui::MessageButtons::Ok, ui::MessageIcon::Information);
        Edit_Campanha->setFocus();
        return;
    }
    if (!abre(ClientDataSet_Filial, QLatin1String(consulta::EnderecoDaFilial), {{QStringLiteral("Filial"), cfg.Filial.trimmed()}}, QString()))
        return;
    auto f = [this](const char *n) { return ClientDataSet_Filial->fieldByName(QLatin1String(n))->asString().trimmed(); };
    auto t = [ds](const char *n) { return ds->fieldByName(QLatin1String(n))->asString(); };
    // The header's description, users and issue date are read from the current row, so the dataset
    // is put on its first row before they are taken; the loop below starts from the first row
    // again.
    ds->first();
    CabecalhoDaCampanha c{cfg.Filial, Edit_Campanha->text(), t("DescricaoDaCampanha"),
                          f("TipoDeEndereco") + u' ' + f("Endereco") + u' ' + f("Numero"), f("Cidade") + u' ' + f("Uf"), t("Usuario"),
                          t("UsuarioImp"), ds->fieldByName(QStringLiteral("DataDeEmissao"))->value().toDate()};
    QList<MaterialDaCampanha> materiais;
    for (ds->first(); !ds->eof(); ds->next())
        materiais.append({t("CodigoDoProduto").trimmed(), t("DescricaoDoProduto").trimmed(), ds->fieldByName(QStringLiteral("Quantidade"))->value().toDouble()});
    print::TextJob job(configuracaoDosProdutos());
    job.open();
    imprimeProdutosPorCampanha(job, c, materiais);
    job.close();
}

TForm_RoteiroPorBandeira::TForm_RoteiroPorBandeira(remote::ConnectionBroker *broker, remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RoteiroPorBandeira"), QStringLiteral("Reteiros por Bandeira"), parent,
                      {QStringLiteral("Ajuda"), QStringLiteral("Configurar")}),
      m_broker(shell::brokerDaTela(broker, QStringLiteral("Operacional"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    ClientDataSet_Relatorio = conjuntoDaCampanha(this, "ClientDataSet_Relatorio", m_broker);
    // Both lists are built alike, with the same two columns, because move carries the cells from
    // one to the other as they are. The cells hold text, so codes sort as text: 10 comes before 2.
    auto grade = [this](const char *nome) {
        auto *g = new QTableWidget(0, 2, this);
        g->setObjectName(QLatin1String(nome));
        g->setHorizontalHeaderLabels({textoDaCampanha("Código"), textoDaCampanha("Descrição")});
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSortingEnabled(true);
        g->sortByColumn(0, Qt::AscendingOrder);
        g->horizontalHeader()->setStretchLastSection(true);
        g->verticalHeader()->hide();
        g->setMinimumSize(300, 240);
        return g;
    };
    DBGrid_Disponiveis = grade("DBGrid_Disponiveis");
    DBGrid_Selecionadas = grade("DBGrid_Selecionadas");
    auto botao = [this](const char *nome, const char *texto) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setText(QLatin1String(texto));
        return b;
    };
    SpeedButton_Incluir = botao("SpeedButton_Incluir", ">");
    SpeedButton_Excluir = botao("SpeedButton_Excluir", "<");
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(textoDaCampanha("Bandeiras Disponíveis"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Bandeiras Selecionadas"), this), 0, 2);
    g->addWidget(DBGrid_Disponiveis, 1, 0, 2, 1);
    g->addWidget(SpeedButton_Incluir, 1, 1);
    g->addWidget(SpeedButton_Excluir, 2, 1);
    g->addWidget(DBGrid_Selecionadas, 1, 2, 2, 1);
    criterios()->addRow(g);
    connect(SpeedButton_Incluir, &QToolButton::clicked, this, [this] { move(DBGrid_Disponiveis, DBGrid_Selecionadas); });
    connect(SpeedButton_Excluir, &QToolButton::clicked, this, [this] { move(DBGrid_Selecionadas, DBGrid_Disponiveis); });
    // The double click needs no row passed on: the press has already made the clicked cell the
    // current one, and move works on the current row.
    connect(DBGrid_Disponiveis, &QTableWidget::cellDoubleClicked, this, [this] { move(DBGrid_Disponiveis, DBGrid_Selecionadas); });
    connect(DBGrid_Selecionadas, &QTableWidget::cellDoubleClicked, this, [this] { move(DBGrid_Selecionadas, DBGrid_Disponiveis); });

    auto *bandeiras = conjuntoDaCampanha(this, "ClientDataSet_Disponiveis", m_broker);
    // If the search does not open, the screen still appears, with an empty list on the left.
    if (abre(bandeiras, QLatin1String(consulta::Bandeiras), {}, QStringLiteral("Aguarde! Pesquisando Campanhas..."))) {
        // With sorting on, setting the code would move the new row at once, and the description
        // would then land in another row. Sorting comes back after the last row and orders them
        // all together.
        DBGrid_Disponiveis->setSortingEnabled(false);
        for (bandeiras->first(); !bandeiras->eof(); bandeiras->next()) {
            const int r = DBGrid_Disponiveis->rowCount();
            DBGrid_Disponiveis->insertRow(r);
            DBGrid_Disponiveis->setItem(r, 0, new QTableWidgetItem(bandeiras->fieldByName(QStringLiteral("CodigoDaBandeira"))->asString().trimmed()));
            DBGrid_Disponiveis->setItem(r, 1, new QTableWidgetItem(bandeiras->fieldByName(QStringLiteral("Descricao"))->asString().trimmed()));
        }
        DBGrid_Disponiveis->setSortingEnabled(true);
        bandeiras->close();
    }
    if (DBGrid_Disponiveis->rowCount() > 0)
        DBGrid_Disponiveis->selectRow(0);
}

// Moves the current row, or the first when none is current, from one list to the other, so a code
// is in only one of them at a time.
void TForm_RoteiroPorBandeira::move(QTableWidget *de, QTableWidget *para)
{
    if (de->rowCount() == 0) {
        ui::showMessage(textoDaCampanha("Não Registros Disponível!"));
        return;
    }
    const int r = de->currentRow() < 0 ? 0 : de->currentRow();
    para->setSortingEnabled(false);
    const int n = para->rowCount();
    para->insertRow(n);
    // takeItem releases the cell from its table and setItem gives it to the other, so no copy is
    // made. This has to come before removeRow, which would delete the cells still in the row.
    for (int c = 0; c < 2; ++c)
        para->setItem(n, c, de->takeItem(r, c));
    para->setSortingEnabled(true);
    de->removeRow(r);
}

void TForm_RoteiroPorBandeira::Imprimir()
{
    // At least one row is required here, since the statement below would otherwise get an empty
    // pair of parentheses.
    if (DBGrid_Selecionadas->rowCount() == 0) {
        ui::messageBox(textoDaCampanha("Não há Bandeira Selecionada!"), QStringLiteral("Informação"), ui::MessageButtons::Ok, ui::MessageIcon::Information);
        DBGrid_Disponiveis->setFocus();
        return;
    }
    // the chosen codes as parameters, in their list's order
    QString sql = QLatin1String(consulta::LojasDasBandeiras) + u'(';
    data::Params params{{QStringLiteral("Ativo"), QStringLiteral("SIM")}};
    // Two chosen rows give (:B0, :B1), with one parameter added for each name; the codes
    // themselves never enter the statement's text.
    for (int i = 0; i < DBGrid_Selecionadas->rowCount(); ++i) {
        const QString nome = QStringLiteral("B%1").arg(i);
        sql += (i ? QStringLiteral(", :") : QStringLiteral(":")) + nome;
        params.append({nome, DBGrid_Selecionadas->item(i, 0)->text()});
    }
    sql += u')' + QLatin1String(consulta::OrdemDasLojas);
    if (!abre(ClientDataSet_Relatorio, sql, params, textoDaCampanha("Aguarde! Gerando o Relatório...")))
        return;
    QString dataHora;
    try {
        dataHora = dataHoraDoServidor(m_licenca);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    QList<LojaDaBandeira> lojas;
    data::ClientDataSet *ds = ClientDataSet_Relatorio;
    auto t = [ds](const char *n) { return ds->fieldByName(QLatin1String(n))->asString(); };
    // The values fill the struct by position, so this order must follow the order of its fields;
    // Descricao goes in as the store's bandeira.
    for (ds->first(); !ds->eof(); ds->next())
        lojas.append({t("NumeroDoRoteiro"), t("NumeroDaLoja"), t("Fantasia"), t("Descricao"), t("Bairro"), t("Cidade"), t("Uf")});
    print::TextJob job(configuracaoDosRoteiros());
    job.open();
    // setup can only be asked of an open job. When it returns false the job is abandoned instead
    // of closed, and nothing has been laid out yet.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeRoteirosPorBandeira(job, shell::Config().Filial, dataHora, lojas);
    job.close();
}

TForm_CampanhaSemData::TForm_CampanhaSemData(remote::ConnectionBroker *broker, remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_CampanhaSemData"), textoDaCampanha("Relatório de Campanhas sem Data de Entrega"), parent,
                      {QStringLiteral("Configurar"), QStringLiteral("Preview"), QStringLiteral("Ajuda")}),
      m_broker(shell::brokerDaTela(broker, QStringLiteral("Operacional"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    ClientDataSet_Relatorio = conjuntoDaCampanha(this, "ClientDataSet_Relatorio", m_broker);
    auto *linha = new QHBoxLayout;
    ComboBox_Filtro = new QComboBox(this);
    ComboBox_Filtro->setObjectName(QStringLiteral("ComboBox_Filtro"));
    ComboBox_Filtro->addItems({QStringLiteral("Campanha"), textoDaCampanha("Usuário"), textoDaCampanha("Veículo"), QStringLiteral("Todas")});
    MaskEdit_Valor = new ui::MaskEdit(this);
    MaskEdit_Valor->setObjectName(QStringLiteral("MaskEdit_Valor"));
    linha->addWidget(ComboBox_Filtro);
    linha->addWidget(MaskEdit_Valor, 1);
    criterios()->addRow(QStringLiteral("Filtro"), linha);
    // Connected after the items are added, so filling the list does not run filtroMudou; the
    // screen starts on Campanha with the value field visible and no mask.
    connect(ComboBox_Filtro, &QComboBox::currentIndexChanged, this, [this] { filtroMudou(); });
}

// The field first returns to its plain state, with no mask, empty and visible, so each choice
// below sets only what differs. Campanha needs nothing more and has no branch.
void TForm_CampanhaSemData::filtroMudou()
{
    MaskEdit_Valor->setEditMask(QString());
    MaskEdit_Valor->clear();
    MaskEdit_Valor->setVisible(true);
    const QString f = ComboBox_Filtro->currentText();
    if (f == textoDaCampanha("Usuário")) {
        MaskEdit_Valor->setText(shell::Config().Login.trimmed());
        MaskEdit_Valor->setFocus();
    } else if (f == textoDaCampanha("Veículo")) {
        // both plate forms, as every plate field takes them
        MaskEdit_Valor->setEditMask(QLatin1String(registers::MascaraDePlaca));
        MaskEdit_Valor->setFocus();
    } else if (f == QLatin1String("Todas")) {
        MaskEdit_Valor->setVisible(false);
    }
}

void TForm_CampanhaSemData::Imprimir()
{
    // The choice is known by its displayed text, which must be the same here, in filtroMudou and
    // in the constructor's list. A text that matches no branch adds no condition, which is how
    // Todas searches every campaign.
    const QString f = ComboBox_Filtro->currentText();
    QString sql = QLatin1String(consulta::CampanhasSemData);
    data::Params params{{QStringLiteral("Filial"), shell::Config().Filial.trimmed()}};
    if (f == QLatin1String("Campanha")) {
        const auto codigo = codigoDaCampanha(MaskEdit_Valor->text());
        if (!codigo) {
            ui::showMessage(textoDaCampanha("Utilize apenas Número para este campo!"));
            return;
        }
        MaskEdit_Valor->setText(*codigo);
        sql += QLatin1String(consulta::SemDataDaCampanha);
        params.append({QStringLiteral("CodigoDaCampanha"), *codigo});
    } else if (f == textoDaCampanha("Usuário")) {
        sql += QLatin1String(consulta::SemDataDoUsuario);
        params.append({QStringLiteral("Usuario"), MaskEdit_Valor->text().trimmed()});
    } else if (f == textoDaCampanha("Veículo")) {
        sql += QLatin1String(consulta::SemDataDoVeiculo);
        // Underscores are taken out of the field's value before the plate is normalised for the
        // search.
        params.append({QStringLiteral("Placa"), registers::NormalizaPlaca(MaskEdit_Valor->value().remove(u'_'))});
    }
    sql += QLatin1String(consulta::OrdemSemData);
    if (!abre(ClientDataSet_Relatorio, sql, params, QStringLiteral("Aguarde! Pesquisando Registros")))
        return;
    data::ClientDataSet *ds = ClientDataSet_Relatorio;
    if (ds->isEmpty()) {
        ui::messageBox(textoDaCampanha("Não já Campanhas sem data de entrega para os dados informado!"), QStringLiteral("Informação"),
                       ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return;
    }
    // This local date is never printed: either the server's date replaces it or the method returns
    // on the error.
    QDate hoje = QDate::currentDate();
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    QList<LojaSemData> lojas;
    auto t = [ds](const char *n) { return ds->fieldByName(QLatin1String(n))->asString(); };
    for (ds->first(); !ds->eof(); ds->next())
        lojas.append({t("RelacaoDeEntrega"), t("CodigoDaCampanha"), t("DescricaoDaCampanha"), t("Usuario"), t("NumeroDaLoja"), t("Fantasia"),
                      t("Cidade"), t("Uf"), ds->fieldByName(QStringLiteral("DataDeEmissao"))->value().toDateTime()});
    print::TextJob job(configuracaoSemData());
    job.open();
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeCampanhasSemData(job, shell::Config().RazaoSocial, hoje, lojas);
    job.close();
}

} // namespace cv::loads::reports
