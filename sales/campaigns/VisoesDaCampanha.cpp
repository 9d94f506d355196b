/*
 * Opens the three views through static abre functions of one shape: take the keys, fill a dataset
 * over the commercial connection, stop when there is nothing to show, and otherwise build the
 * window or report on the data read. The store view and the conference report read through the
 * same pair, lojasDaCampanha and leLojasDaBandeira; the balance view asks for the campaign's state
 * first. Each dataset belongs to a unique_ptr in abre, so it lives until the modal run or the
 * preview call has returned.
 */
#include "sales/campaigns/VisoesDaCampanha.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::sales {

using data::ClientDataSet;
using data::Param;
namespace sql = consultas;

namespace {

QString textoDe(const ClientDataSet &ds, const char *nome) { return textoDoCampo(&ds, nome); }

// Prepares the dataset without opening it: the nested materials set is declared under the stores
// here, and leLojasDaBandeira opens it later. With a null `dono` the caller owns the result, which
// is why both abre functions put it straight into a unique_ptr.
ClientDataSet *lojasDaCampanha(QObject *dono, remote::ConnectionBroker *comercial)
{
    ClientDataSet *ds = registers::novoDataSet(dono, "ClientDataSet_CampDestinoImp", comercial, QLatin1String(sql::ProviderCampDestinoImp));
    data::conjuntoAninhado(ds, "ClientDataSet_CampanhaProdImp", sql::NivelDosProdutosImp);
    return ds;
}

} // namespace

// False covers two cases that callers tell apart by lojas.active(): a failed read leaves the set
// closed and its error has been shown, while a read without rows leaves it open, and the caller
// then says there is no data. Any `ordem` other than 1 or 2, such as the -1 of a combo box with
// nothing selected, falls to the typing order.
bool leLojasDaBandeira(ClientDataSet &lojas, const QString &filial, const QString &campanha, const QString &bandeira, int ordem)
{
    // the order is one of the provider's statements, chosen by name: nothing typed reaches the text
    const char *texto = ordem == 1 ? sql::LojasImpPorNome : ordem == 2 ? sql::LojasImpPorNumero : sql::LojasImpPorDigitacao;
    if (!shell::AbreConsulta(lojas, QLatin1String(texto),
                             {Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), campanha}, Param{u8("CodigoDaBandeira"), bandeira}},
                             u8("Aguarde...Pesquisando Lojas!")))
        return false;
    return !lojas.isEmpty();
}

QTableView *gradeDosSaldos(QWidget *pai, ClientDataSet *saldos)
{
    // Each column is tied to its field by name, so these names have to match what the balance
    // statement returns. Both quantities use a pattern with three decimals.
    return registers::novaGrade(pai, "DBGrid_Saldos", saldos,
                                {{u8("CodigoDoProduto"), u8("Código"), 70, {}},
                                 {u8("DescricaoDoProduto"), u8("Material"), 320, {}},
                                 {u8("QuantidadeSaida"), u8("Qtde em Protocolo"), 110, u8("0.000")},
                                 {u8("Saldo"), u8("Saldo do Produto"), 110, u8("0.000")}});
}

// `obs1` and `obs2` are outputs: whatever they pointed to before is overwritten. The labels become
// children of `pai`, which deletes them, and they are created ready to be seen, so a caller with a
// released campaign has to hide them itself.
void notaDaCampanhaAberta(QWidget *pai, QVBoxLayout *v, QLabel *&obs1, QLabel *&obs2)
{
    obs1 = new QLabel(u8("OBS - ESTA CAMPNHA AINDA NÃO FOI LIBERADA E AS QUANTIDADES"), pai);
    obs1->setObjectName(u8("Label_Obs1"));
    obs2 = new QLabel(u8("PODERÃO SER ALTERADAS A QUALQUER MOMENTO."), pai);
    obs2->setObjectName(u8("Label_Obs2"));
    for (QLabel *l : {obs1, obs2}) {
        l->setStyleSheet(u8("color: red; font-weight: bold"));
        v->addWidget(l);
    }
}

// ---- the store view

TForm_VisualizarLoja::TForm_VisualizarLoja(ClientDataSet *lojas, const QString &numero, const QString &descricao, double totalGeral, QWidget *parent)
    : QDialog(parent), ClientDataSet_CampDestinoImp(lojas)
{
    setObjectName(u8("Form_VisualizarLoja"));
    // Number and description are joined without spaces around the hyphen: 0000000001 and CAMPANHA
    // DE NATAL give "Visualização de Lojas da Campanha 0000000001-CAMPANHA DE NATAL".
    setWindowTitle(u8("Visualização de Lojas da Campanha") + u' ' + numero + u'-' + descricao);
    auto *v = new QVBoxLayout(this);
    DBGrid_Lojas = registers::novaGrade(this, "DBGrid_Lojas", lojas,
                                        {{u8("NumeroDaLoja"), u8("Loja"), 90, {}},
                                         {u8("Fantasia"), u8("Fantasia"), 220, {}},
                                         {u8("Cidade"), u8("Cidade"), 160, {}},
                                         {u8("Uf"), u8("Uf"), 40, {}}});
    registers::ordenaPeloTitulo(DBGrid_Lojas);
    v->addWidget(DBGrid_Lojas, 2);
    // The lower grid is bound to the dataset nested in the stores' materials field, so it shows
    // the materials of the store current in the upper grid. `lojas` must already carry that field
    // when the constructor runs.
    ClientDataSet *produtos = lojas->fieldByName(QLatin1String(sql::NivelDosProdutosImp))->nestedDataSet();
    DBGrid_Produtos = registers::novaGrade(this, "DBGrid_Produtos", produtos,
                                           {{u8("CodigoDoProduto"), u8("Produto"), 70, {}},
                                            {u8("DescricaoDoProduto"), u8("Material"), 320, {}},
                                            {u8("Quantidade"), u8("Quantidade"), 90, u8("0")}});
    registers::ordenaPeloTitulo(DBGrid_Produtos);
    v->addWidget(DBGrid_Produtos, 1);
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(u8("Total Geral de Produtos da Campanha"), this));
    // Zero decimals: a total of 282.0 reads "282". The figure comes from the caller and is not
    // summed from the rows on view.
    Label_TotalGeral = new QLabel(QString::number(totalGeral, 'f', 0), this);
    Label_TotalGeral->setObjectName(u8("Label_TotalGeral"));
    h->addWidget(Label_TotalGeral);
    h->addStretch(1);
    auto *fechar = registers::novoBotao(this, "BitBtn_Fechar", u8("Fechar"));
    h->addWidget(fechar);
    v->addLayout(h);
    connect(fechar, &QPushButton::clicked, this, &TForm_VisualizarLoja::Fechar);
    resize(640, 480);
}

// The CNPJ has to be read before the dataset closes, because a closed set has no current row to
// read. This is the one place that fills m_escolhida, so leaving the dialog another way, by Escape
// for instance, hands an empty store back to the entry.
void TForm_VisualizarLoja::Fechar()
{
    m_escolhida = textoDe(*ClientDataSet_CampDestinoImp, "CnpjDestinatario");
    ClientDataSet_CampDestinoImp->close();
    accept();
}

QString TForm_VisualizarLoja::abre(remote::ConnectionBroker *comercial, const ClientDataSet &campanha, const QString &bandeira, int ordem,
                                   double totalGeral, QWidget *parent)
{
    ClientDataSet *lojas = lojasDaCampanha(nullptr, comercial);
    // Declared before the dialog, so it is destroyed after it: the grids are gone by the time
    // their dataset is deleted.
    std::unique_ptr<ClientDataSet> dono(lojas);
    if (!leLojasDaBandeira(*lojas, textoDe(campanha, "Filial"), textoDe(campanha, "CodigoDaCampanha"), bandeira, ordem)) {
        // An active set here means the query ran and found no stores. If it is closed, the failure
        // has been shown already and a second message would only repeat it.
        if (lojas->active())
            ui::showMessage(u8("Não há dados para ser exibido!"));
        return {};
    }
    TForm_VisualizarLoja tela(lojas, textoDe(campanha, "CodigoDaCampanha"), textoDe(campanha, "DescricaoDaCampanha"), totalGeral, parent);
    ui::runModal(tela);
    return tela.lojaEscolhida();
}

// ---- the conference report

TForm_RelatorioParaConferencia::TForm_RelatorioParaConferencia(const data::DataPacket &lojas, const QString &empresa, const QString &numero,
                                                               const QString &descricao, const QDateTime &emissao, double totalGeral,
                                                               const QDateTime &agora)
    : m_lojas(lojas)
{
    using print::Band;
    using print::BandType;
    using print::ReportItem;
    print::Report &r = QuickRep_Conferencia;
    r.setup = print::PageSetup::a4();
    r.setup.title = u8("Relatório para Conferência");
    r.setClock(agora);
    // Positions and widths are in millimetres of the printable area. Right-hand boxes start at
    // this width less their own, so a 40 mm quantity box at `largura - 40` ends exactly on the
    // right margin.
    const double largura = r.setup.printableMm().width();
    const print::FontSpec dez{u8("Arial"), 10};
    print::FontSpec forte = dez;
    forte.bold = true;
    // Takes the item by value and returns the changed copy, so it can wrap a freshly made label or
    // field inside the band's list.
    const auto direita = [](ReportItem i) {
        i.align = Qt::AlignRight | Qt::AlignTop;
        return i;
    };
    // the stores listed, not the campaign's material rows over every brand
    const int cnpj = lojas.indexOf(u8("CnpjDestinatario"));
    for (const data::Row &row : lojas.rows)
        if (cnpj < 0 || !row.value(cnpj).toString().trimmed().isEmpty())
            ++m_totalDeLojas;

    r.pageHeader = Band(BandType::PageHeader, 34);
    r.pageHeader.items << ReportItem::label(u8("QRLabel_Empresa"), QRectF(0, 0, 120, 5), empresa.trimmed(), forte);
    r.pageHeader.items << direita(ReportItem::label(u8("QRLabel_Hoje"), QRectF(largura - 60, 0, 60, 5),
                                                    u8("HOJE ") + agora.toString(u8("dd/MM/yyyy hh:mm:ss")), dez));
    ReportItem titulo = ReportItem::label(u8("QRLabel_Titulo"), QRectF(0, 7, largura, 7), u8("RELATORIO PARA CONFERÊNCIA DE CAMPANHA"),
                                          print::FontSpec{u8("Arial"), 14, true});
    titulo.align = Qt::AlignHCenter | Qt::AlignTop;
    r.pageHeader.items << titulo;
    r.pageHeader.items << ReportItem::label(u8("QRLabel_Campanha"), QRectF(0, 16, 150, 5), u8("CAMPANHA ") + numero + u8(" - ") + descricao, dez);
    // A null issue date formats to an empty string, so the header then shows just the word
    // EMISSÃO.
    r.pageHeader.items << ReportItem::label(u8("QRLabel_Emissao"), QRectF(0, 21, 80, 5), u8("EMISSÃO ") + emissao.toString(u8("dd/MM/yyyy")), dez);
    r.pageHeader.items << ReportItem::label(u8("QRLabel_Loja"), QRectF(0, 27, 30, 5), u8("LOJA"), forte)
                       << ReportItem::label(u8("QRLabel_NomeDaLoja"), QRectF(32, 27, 100, 5), u8("NOME DA LOJA"), forte)
                       << direita(ReportItem::label(u8("QRLabel_Quantidade"), QRectF(largura - 40, 27, 40, 5), u8("QUANTIDADE"), forte))
                       << ReportItem::line(QRectF(0, 33, largura, 0));

    // One 7 mm band for each store, followed by a 5 mm band for each of its materials: three
    // stores with four materials between them take 3 x 7 + 4 x 5 = 41 mm.
    r.detail = Band(BandType::Detail, 7);
    r.detail.items << ReportItem::dataField(u8("QRDBText_NumeroDaLoja"), QRectF(0, 1, 30, 5), u8("NumeroDaLoja"), {}, forte)
                   << ReportItem::dataField(u8("QRDBText_Fantasia"), QRectF(32, 1, 120, 5), u8("Fantasia"), {}, forte)
                   << ReportItem::line(QRectF(0, 6.5, largura, 0), 0.1);
    print::SubDetail materiais;
    // The same field name that lojasDaCampanha declares for the nested set; the engine finds a
    // store's materials in the packet through it.
    materiais.nestedField = QLatin1String(sql::NivelDosProdutosImp);
    materiais.header.enabled = false;
    materiais.footer.enabled = false;
    materiais.detail = Band(BandType::SubDetail, 5);
    materiais.detail.items << ReportItem::dataField(u8("QRDBText_CodigoDoProduto"), QRectF(8, 0.5, 22, 4.5), u8("CodigoDoProduto"), {}, dez)
                           << ReportItem::dataField(u8("QRDBText_DescricaoDoProduto"), QRectF(32, 0.5, 120, 4.5), u8("DescricaoDoProduto"), {}, dez)
                           << direita(ReportItem::dataField(u8("QRDBText_Quantidade"), QRectF(largura - 40, 0.5, 40, 4.5), u8("Quantidade"),
                                                            u8("###,##0"), dez));
    r.subDetails << materiais;

    // The product total is the figure passed in for the whole campaign, so it can exceed the sum
    // of the printed quantities when the campaign has other brands as well.
    r.summary = Band(BandType::Summary, 18);
    r.summary.items << ReportItem::line(QRectF(0, 1, largura, 0))
                    << ReportItem::label(u8("QRLabel_TotalDeLojas"), QRectF(0, 3, 60, 5), u8("TOTAL DE LOJAS"), forte)
                    << direita(ReportItem::label(u8("QRLabel_TotalDeLojasValor"), QRectF(largura - 40, 3, 40, 5), QString::number(m_totalDeLojas), forte))
                    << ReportItem::label(u8("QRLabel_TotalDeProdutos"), QRectF(0, 9, 60, 5), u8("TOTAL DE PRODUTOS"), forte)
                    << direita(ReportItem::label(u8("QRLabel_TotalDeProdutosValor"), QRectF(largura - 40, 9, 40, 5),
                                                 print::displayText(totalGeral, u8("###,##0")), forte))
                    << ReportItem::line(QRectF(0, 15, largura, 0));
    // The row source is built on the member copy, not on the constructor's argument, so the rows
    // last as long as this object. The report gets a raw pointer while m_linhas keeps ownership;
    // the object must therefore outlive any use of the report.
    m_linhas = std::make_unique<print::PacketRowSource>(m_lojas);
    r.setData(m_linhas.get());
}

// Defined here because the header only forward-declares PacketRowSource, and the unique_ptr needs
// the complete type to delete it.
TForm_RelatorioParaConferencia::~TForm_RelatorioParaConferencia() = default;

void TForm_RelatorioParaConferencia::abre(remote::ConnectionBroker *comercial, const ClientDataSet &campanha, const QString &bandeira, int ordem,
                                          double totalGeral, int, QWidget *)
{
    std::unique_ptr<ClientDataSet> lojas(lojasDaCampanha(nullptr, comercial));
    if (!leLojasDaBandeira(*lojas, textoDe(campanha, "Filial"), textoDe(campanha, "CodigoDaCampanha"), bandeira, ordem)) {
        if (lojas->active())
            ui::showMessage(u8("Não há dados para ser impresso!"));
        return;
    }
    // Set before the server is asked, so that a RemoteError leaves a usable time and the report
    // still prints.
    QDateTime agora = QDateTime::currentDateTime();
    try {
        agora = comercial->appServer().call(u8("DataHoraDoServidor")).toDateTime();
    } catch (const data::RemoteError &) {
        // the workstation's clock stands in for the server's on the header only
    }
    // findField is tested for null, so a campaign set without this column still gives a report,
    // with a blank issue date.
    const data::Field *emissao = campanha.findField(u8("DataDeEmissao"));
    TForm_RelatorioParaConferencia relatorio(lojas->data(), shell::Config().RazaoSocial, textoDe(campanha, "CodigoDaCampanha"),
                                             textoDe(campanha, "DescricaoDaCampanha"), emissao ? emissao->value().toDateTime() : QDateTime(),
                                             totalGeral, agora);
    relatorio.QuickRep_Conferencia.preview();
}

// ---- the balance view

TForm_DisponibilidadeDeSaldo::TForm_DisponibilidadeDeSaldo(ClientDataSet *saldos, const QString &numero, const QString &descricao, bool liberada,
                                                           QWidget *parent)
    : QDialog(parent), ClientDataSet_Saldos(saldos)
{
    setObjectName(u8("Form_DisponibilidadeDeSaldo"));
    setWindowTitle(u8("Disponibilidade de Saldo para esta Campanha"));
    auto *v = new QVBoxLayout(this);
    auto *cab = new QLabel(u8("Campanha ") + numero + u8(" - ") + descricao, this);
    cab->setObjectName(u8("Label_Campanha"));
    v->addWidget(cab);
    DBGrid_Saldos = gradeDosSaldos(this, saldos);
    v->addWidget(DBGrid_Saldos, 1);
    notaDaCampanhaAberta(this, v, Label_Obs1, Label_Obs2);
    // The note warns that quantities may still change, which no longer applies once the campaign
    // is released.
    for (QLabel *l : {Label_Obs1, Label_Obs2})
        l->setVisible(!liberada);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this), &QShortcut::activated, this, [] { shell::CapturaTela(); });
    resize(680, 400);
}

// Two reads with the same key: first the campaign's state, then its balances. An empty number or a
// campaign that is not found ends quietly; a loose campaign is refused with a message before the
// balances are read.
void TForm_DisponibilidadeDeSaldo::abre(remote::ConnectionBroker *comercial, const QString &filial, const QString &numero, const QString &descricao,
                                        QWidget *parent)
{
    if (numero.isEmpty())
        return;
    const data::Params chave{Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), numero}};
    data::DataPacket estado;
    try {
        estado = registers::consulta(comercial, QLatin1String(sql::CampanhaAvulsaOuLiberada), chave);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (estado.rows.isEmpty())
        return;
    // The state row is read by position, and the order is the reverse of the statement's name:
    // column 0 tells whether the campaign is released, column 1 whether it is loose. Changing the
    // statement's column order would swap the two meanings without an error.
    if (estado.rows.first().value(1).toString().trimmed() == QLatin1String("SIM")) {
        ui::showMessage(u8("Esta Campanha é Avulsa e não Existe Entrada de Material!"));
        return;
    }
    std::unique_ptr<ClientDataSet> saldos(
        registers::novoDataSet(nullptr, "ClientDataSet_CampanhaProdutosRecebido", comercial, QLatin1String(sql::ProviderCampanhaProdutosRecebido)));
    // Only a failed read stops here. Unlike the store list, a balance list without rows still
    // opens the view, with an empty grid.
    if (!shell::AbreConsulta(*saldos, QLatin1String(sql::SaldosDaCampanha), chave, u8("Aguarde...Pesquisando Saldo!")))
        return;
    TForm_DisponibilidadeDeSaldo tela(saldos.get(), numero, descricao, estado.rows.first().value(0).toString().trimmed() == QLatin1String("SIM"),
                                      parent);
    ui::runModal(tela);
}

} // namespace cv::sales
