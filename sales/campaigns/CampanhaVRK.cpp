/*
 * Runs the campaign screen: one tab searches and lists campaigns, the other maintains the current
 * one down through its brands, stores and materials. The sets are nested, so a move in one
 * refreshes what lies below it, down to the totals, and the lock flags worked out on the way
 * decide which controls accept input. Brands, stores and materials are posted and sent at once
 * through aplica(), which undoes them when the server refuses, while the campaign row waits for
 * Confirmar(). Choosers and the NF-e viewer are function members, so they can be replaced.
 */
#include "sales/campaigns/CampanhaVRK.h"

#include "delivery/lists/MaisDeUmaLojaRE.h"
#include "fiscaldocs/nfe/danfe/DanfeNFe.h"
#include "pickups/ConsultaClienteColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "sales/Instalacao.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/MaterialDigitado.h"
#include "sales/campaigns/Textos.h"
#include "sales/campaigns/VisoesDaCampanha.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Diversos.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"
#include "shell/Validacao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::sales {

using data::ClientDataSet;
using data::Param;
namespace sql = consultas;

namespace {

QString textoDe(const ClientDataSet *ds, const char *nome) { return textoDoCampo(ds, nome); }
// Key columns come padded to their width: a row is found by its trimmed value.
bool localiza(ClientDataSet *ds, const char *nome, const QString &valor)
{
    if (!ds->active())
        return false;
    // The values are read by row index without moving the cursor. Only a match changes the current
    // row; when nothing matches, the cursor stays where it was.
    const data::Field *f = ds->fieldByName(QLatin1String(nome));
    for (int i = 0; i < ds->recordCount(); ++i)
        if (ds->valueAt(i, f).toString().trimmed() == valor.trimmed()) {
            // Record numbers start at 1 while the loop index starts at 0, so the row at index 0 is
            // record 1.
            ds->setRecNo(i + 1);
            return true;
        }
    return false;
}
QString celula(const data::DataPacket &p, int linha, const char *coluna)
{
    // A missing column gives an empty string, so a comparison such as Ativo against "SIM" simply
    // fails instead of reading a wrong cell.
    const int i = p.indexOf(QLatin1String(coluna));
    return i < 0 ? QString() : p.rows.value(linha).value(i).toString().trimmed();
}

// The quantity of a material is whole: "12", "1.200" as a Brazilian workstation types it.
bool quantidadeInteira(const QString &texto, double &valor)
{
    // Points are dropped as thousands separators: "1.200" becomes "1200" and gives 1200. A comma
    // is left in, so "1,5" fails, and so does an empty text. Zero and negative numbers parse here;
    // QuantidadeSaiu() turns them away.
    QString t = texto.trimmed();
    t.remove(u'.');
    bool ok = false;
    valor = t.toLongLong(&ok);
    return ok;
}

// Shared by the removal of a brand and of a store, which refuse a released campaign with the same
// words.
const QString kAlterarLiberada = QString::fromUtf8("Não é mais possível Alterar a Campanha, a mesma já foi Liberada!");

} // namespace

// Builds the sets first, then the widgets bound to them, then the signals, and opens the data
// last. The order matters: grids and data controls need their sets, and the scroll hooks touch
// labels and buttons that must exist before a set can fire them.
TForm_CampanhaVRK::TForm_CampanhaVRK(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(shell::brokerDaTela(comercial, u8("Comercial")))
{
    setObjectName(u8("Form_CampanhaVRK"));
    setWindowTitle(u8("Emissão de Campanha"));
    // Closing destroys the form, so a pointer kept by a caller is dead after an accepted close.
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_CampanhaVRK = registers::novoDataSet(this, "ClientDataSet_CampanhaVRK", m_comercial, QLatin1String(sql::ProviderCampanhaVRK),
                                                       QLatin1String(sql::CampanhaNenhuma));
    // Each nested set hangs from the one created just before it: campaign, brands, stores,
    // products. Only the outer set has a provider, which is why changes at the inner levels are
    // sent by applying the campaign set.
    ClientDataSet_CampanhaBandeira = data::conjuntoAninhado(ClientDataSet_CampanhaVRK, "ClientDataSet_CampanhaBandeira", sql::NivelDasBandeiras);
    ClientDataSet_CampanhaDestino = data::conjuntoAninhado(ClientDataSet_CampanhaBandeira, "ClientDataSet_CampanhaDestino", sql::NivelDasLojas);
    ClientDataSet_CampanhaProdutos = data::conjuntoAninhado(ClientDataSet_CampanhaDestino, "ClientDataSet_CampanhaProdutos", sql::NivelDosProdutos);
    ClientDataSet_Bandeira = registers::novoDataSet(this, "ClientDataSet_Bandeira", m_comercial, u8("DataSetProvider_Geral"),
                                                    QLatin1String(sql::TodasAsBandeiras));
    // keys, numbers, stamps and the names copied from the registers are the server's: the rows go
    // without them and come back with them
    ClientDataSet_CampanhaVRK->afterOpen = [](ClientDataSet &ds) {
        // The function calls itself for each nested set, so the four levels are released in one
        // pass. It captures itself by reference, which holds because it is used only before this
        // hook returns. The read-only marks that campanhaMudou() needs are put on again there.
        std::function<void(ClientDataSet &)> solta = [&solta](ClientDataSet &n) {
            for (int i = 0; i < n.fieldCount(); ++i) {
                n.field(i)->setRequired(false);
                n.field(i)->setReadOnly(false);
                if (ClientDataSet *d = n.field(i)->nestedDataSet())
                    solta(*d);
            }
        };
        solta(ds);
    };
    // The hook is set on each level because a refusal can concern an inner row. The server's
    // message is shown here, so aplica() adds none when the error count comes back above zero.
    for (ClientDataSet *ds : {ClientDataSet_CampanhaVRK, ClientDataSet_CampanhaBandeira, ClientDataSet_CampanhaDestino, ClientDataSet_CampanhaProdutos})
        ds->onReconcileError = [](data::ReconcileEvent &e) {
            ui::showMessage(e.error.message);
            return data::ReconcileAction::Cancel;
        };
    escolheCliente = [](const QString &texto, const QString &titulo) {
        return pickups::PesquisaClienteDaColeta(u8("RAZÃO SOCIAL"), texto, titulo, u8("NAO"), u8("NAO"));
    };
    // The dialog works on the very set it is given, so the choice is read from that set's current
    // row afterwards. A dialog not accepted, or a set closed or left without rows, gives an empty
    // CNPJ, which LojaSaiu() takes as cancelled.
    escolheLoja = [this](ClientDataSet *lojas) {
        delivery::TForm_MaisDeUmaLojaRE dlg(lojas, this, delivery::TForm_MaisDeUmaLojaRE::SoLojasAtivas);
        if (ui::runModal(dlg) != QDialog::Accepted || !lojas->active() || lojas->isEmpty())
            return QString();
        return lojas->fieldByName(u8("Cnpj"))->asString().trimmed();
    };
    // The logo is set before the document is shown, and an empty path leaves the viewer's own
    // setting alone.
    mostraDanfe = [](const QString &lote, const QString &xml, const QString &logotipo) {
        fiscal::nfe::TfdNFe nfe;
        if (!logotipo.isEmpty())
            nfe.DanfeSettings().LogotipoEmitente = logotipo;
        nfe.VisualizarDanfe(lote, xml, QString());
    };

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(u8("ToolBar"));
    botaoDaBarra(barra, "ToolButton_Novo", "Novo", [this] { Novo(); })->setToolTip(u8("F5"));
    botaoDaBarra(barra, "ToolButton_Confirmar", "Confirmar", [this] { Confirmar(); })->setToolTip(u8("F6"));
    botaoDaBarra(barra, "ToolButton_Cancelar", "Cancelar", [this] { Cancelar(); })->setToolTip(u8("F7"));
    botaoDaBarra(barra, "ToolButton_Excluir", "Excluir", [this] { Excluir(); })->setToolTip(u8("F8"));
    botaoDaBarra(barra, "ToolButton_Anterior", "Anterior", [this] { Anterior(); })->setToolTip(u8("F10"));
    botaoDaBarra(barra, "ToolButton_Proximo", "Próximo", [this] { Proximo(); })->setToolTip(u8("F11"));
    barra->addSeparator();
    // This button and the next are kept as members because campanhaMudou() switches them with the
    // state of the current row.
    ToolButton_FecharCampanha = botaoDaBarra(barra, "ToolButton_FecharCampanha", "Fechar Campanha p/ Baixa de Estoque", [this] { FecharCampanha(); });
    ToolButton_Disponibilidade = botaoDaBarra(barra, "ToolButton_Disponibilidade", "Disponibilidade de Saldo", [this] {
        TForm_DisponibilidadeDeSaldo::abre(m_comercial, campanha("Filial"), campanha("CodigoDaCampanha"), campanha("DescricaoDaCampanha"), this);
    });
    ToolButton_Disponibilidade->setToolTip(u8("Verifica Disponibilidade de Saldo para Fechamento desta Campanha"));
    botaoDaBarra(barra, "ToolButton_Sair", "Sair", [this] { close(); });
    v->addWidget(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u8("PageControl"));
    v->addWidget(PageControl, 1);

    // ---- Consulta
    auto *consulta = new QWidget(PageControl);
    auto *vc = new QVBoxLayout(consulta);
    auto *hc = new QHBoxLayout;
    ComboBox_Consulta = new QComboBox(consulta);
    ComboBox_Consulta->setObjectName(u8("ComboBox_Consulta"));
    // The position in this list is used as a number: it selects the page in Paineis and the case
    // in Consultar(). A new or moved entry needs the same change in the painel() calls and in that
    // switch.
    ComboBox_Consulta->addItems(
        {u8("Período de Emissão"), u8("Cliente"), u8("Descrição da Campanha"), u8("Numero da Campanha"), u8("Campanhas Abertas")});
    hc->addWidget(new QLabel(u8("Consultar por"), consulta));
    hc->addWidget(ComboBox_Consulta);
    Paineis = new QStackedWidget(consulta);
    // From here on the plain name means this helper and no longer the namespace. Names written
    // with :: still resolve, since a lookup before :: ignores variables, so data::RemoteError
    // further down is unaffected.
    auto data = [&](const char *nome, QWidget *pai) {
        auto *d = new ui::DateEdit(QDate::currentDate(), pai);
        d->setObjectName(QLatin1String(nome));
        d->setCalendarPopup(true);
        d->setDisplayFormat(u8("dd/MM/yyyy"));
        return d;
    };
    // Each call appends one page, so the order of the calls fixes the page numbers. The fields are
    // moved from their first parent to the page, which then owns them; the labels created without
    // a parent get theirs here too.
    auto painel = [&](std::initializer_list<QWidget *> campos) {
        auto *p = new QWidget(Paineis);
        auto *h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget *w : campos) {
            w->setParent(p);
            h->addWidget(w);
        }
        h->addStretch(1);
        Paineis->addWidget(p);
    };
    DateTimePicker_Inicio = data("DateTimePicker_Inicio", consulta);
    DateTimePicker_Fim = data("DateTimePicker_Fim", consulta);
    painel({new QLabel(u8("De")), DateTimePicker_Inicio, new QLabel(u8("até")), DateTimePicker_Fim});
    Edit_Cliente = new QLineEdit(consulta);
    Edit_Cliente->setObjectName(u8("Edit_Cliente"));
    Edit_Cliente->setMinimumWidth(280);
    DateTimePicker_InicioCliente = data("DateTimePicker_InicioCliente", consulta);
    DateTimePicker_FimCliente = data("DateTimePicker_FimCliente", consulta);
    painel({Edit_Cliente, DateTimePicker_InicioCliente, DateTimePicker_FimCliente});
    Edit_DescricaoPesquisa = new QLineEdit(consulta);
    Edit_DescricaoPesquisa->setObjectName(u8("Edit_DescricaoPesquisa"));
    Edit_DescricaoPesquisa->setMinimumWidth(280);
    painel({Edit_DescricaoPesquisa});
    Edit_NumeroPesquisa = new QLineEdit(consulta);
    Edit_NumeroPesquisa->setObjectName(u8("Edit_NumeroPesquisa"));
    painel({Edit_NumeroPesquisa});
    // Page 4, for "Campanhas Abertas", has nothing to fill in. It still has to exist so that the
    // list and the pages keep the same numbering.
    painel({});
    hc->addWidget(Paineis, 1);
    auto *ok = new QPushButton(u8("Consultar"), consulta);
    ok->setObjectName(u8("Button_Consultar"));
    hc->addWidget(ok);
    vc->addLayout(hc);
    DBGrid_Campanhas = registers::novaGrade(consulta, "DBGrid_Campanhas", ClientDataSet_CampanhaVRK,
                                            {{u8("Filial"), u8("Filial"), 40, {}},
                                             {u8("CodigoDaCampanha"), u8("Pedido"), 90, {}},
                                             {u8("DescricaoDaCampanha"), u8("Descrição"), 240, {}},
                                             {u8("RazaoSocial"), u8("Cliente"), 240, {}},
                                             {u8("DataDeEmissao"), u8("Emissão"), 90, u8("dd/mm/yyyy")},
                                             {u8("NFGerada"), u8("NF Gerada?"), 70, {}},
                                             {u8("Usuario"), u8("Cad Usuário"), 90, {}},
                                             {u8("UsuarioImp"), u8("Imp. Usuario"), 90, {}}});
    vc->addWidget(DBGrid_Campanhas, 1);
    auto *obsConsulta = new ui::DBMemo(consulta);
    obsConsulta->setObjectName(u8("DBMemo_ObservacaoConsulta"));
    obsConsulta->setDataField(ClientDataSet_CampanhaVRK, u8("Observacao"));
    obsConsulta->setReadOnly(true);
    obsConsulta->setMaximumHeight(60);
    vc->addWidget(obsConsulta);
    PageControl->addTab(consulta, u8("Consulta"));

    // ---- Manutenção
    auto *manut = new QWidget(PageControl);
    auto *vm = new QVBoxLayout(manut);
    auto *cab = new QGridLayout;
    Label_Pedido = new QLabel(u8("Pedido"), manut);
    DBEdit_CodigoDaCampanha = new ui::DBEdit(manut);
    DBEdit_CodigoDaCampanha->setObjectName(u8("DBEdit_CodigoDaCampanha"));
    DBEdit_CodigoDaCampanha->setDataField(ClientDataSet_CampanhaVRK, u8("CodigoDaCampanha"));
    DBEdit_CodigoDaCampanha->setReadOnly(true);
    // A plain field and not a data control: what is typed is a name to search for, and only
    // RemetenteSaiu() turns it into the Cnpj and RazaoSocial of the row.
    Edit_Remetente = new QLineEdit(manut);
    Edit_Remetente->setObjectName(u8("Edit_Remetente"));
    DBEdit_Descricao = new ui::DBEdit(manut);
    DBEdit_Descricao->setObjectName(u8("DBEdit_Descricao"));
    DBEdit_Descricao->setDataField(ClientDataSet_CampanhaVRK, u8("DescricaoDaCampanha"));
    DBComboBox_Tipo = new ui::DBComboBox(manut);
    DBComboBox_Tipo->setObjectName(u8("DBComboBox_Tipo"));
    // These texts are the values stored in TipoDeCampanha, and Confirmar() refuses a campaign
    // without one.
    DBComboBox_Tipo->addItems({u8("PAGANTE"), u8("CARONA"), u8("PREJUIZO")});
    DBComboBox_Tipo->setDataField(ClientDataSet_CampanhaVRK, u8("TipoDeCampanha"));
    Label_CampanhaCarona = new QLabel(u8("Código da Campanha Principal"), manut);
    DBEdit_CampanhaCarona = new ui::DBEdit(manut);
    DBEdit_CampanhaCarona->setObjectName(u8("DBEdit_CampanhaCarona"));
    DBEdit_CampanhaCarona->setDataField(ClientDataSet_CampanhaVRK, u8("CampanhaCarona"));
    // the type list never reads "SIM", the one value that would show the main campaign
    Label_CampanhaCarona->hide();
    DBEdit_CampanhaCarona->hide();
    DBMemo_Observacao = new ui::DBMemo(manut);
    DBMemo_Observacao->setObjectName(u8("DBMemo_Observacao"));
    DBMemo_Observacao->setDataField(ClientDataSet_CampanhaVRK, u8("Observacao"));
    DBMemo_Observacao->setMaximumHeight(54);
    cab->addWidget(Label_Pedido, 0, 0);
    cab->addWidget(DBEdit_CodigoDaCampanha, 0, 1);
    cab->addWidget(new QLabel(u8("Remetente"), manut), 0, 2);
    cab->addWidget(Edit_Remetente, 0, 3);
    cab->addWidget(new QLabel(u8("Descrição"), manut), 1, 0);
    cab->addWidget(DBEdit_Descricao, 1, 1, 1, 3);
    cab->addWidget(new QLabel(u8("Tipo de Campanha"), manut), 2, 0);
    cab->addWidget(DBComboBox_Tipo, 2, 1);
    cab->addWidget(Label_CampanhaCarona, 2, 2);
    cab->addWidget(DBEdit_CampanhaCarona, 2, 3);
    cab->addWidget(new QLabel(u8("Observação"), manut), 3, 0);
    cab->addWidget(DBMemo_Observacao, 3, 1, 1, 3);
    cab->setColumnStretch(3, 1);
    vm->addLayout(cab);

    auto *corpo = new QHBoxLayout;
    auto *gb = new QGroupBox(u8("Bandeiras"), manut);
    auto *vb = new QVBoxLayout(gb);
    auto *hb = new QHBoxLayout;
    Button_NovaBandeira = registers::novoBotao(gb, "Button_NovaBandeira", u8("Nova Bandeira"), u8("Inclui nova Bandeira na Campanha"));
    Button_ExcluiBandeira = registers::novoBotao(gb, "Button_ExcluiBandeira", u8("Excluir"), u8("Exclui uma Bandeira da Campanha"));
    hb->addWidget(Button_NovaBandeira);
    hb->addWidget(Button_ExcluiBandeira);
    vb->addLayout(hb);
    vb->addWidget(new QLabel(u8("Bandeiras Disponíveis"), gb));
    ComboBox_Bandeiras = new QComboBox(gb);
    ComboBox_Bandeiras->setObjectName(u8("ComboBox_Bandeiras"));
    vb->addWidget(ComboBox_Bandeiras);
    DBGrid_Bandeiras = registers::novaGrade(gb, "DBGrid_Bandeiras", ClientDataSet_CampanhaBandeira,
                                            {{u8("CodigoDaBandeira"), u8("Código"), 50, {}}, {u8("Descricao"), u8("Bandeira"), 160, {}}});
    vb->addWidget(DBGrid_Bandeiras, 1);
    corpo->addWidget(gb, 1);

    auto *gl = new QGroupBox(u8("Lojas"), manut);
    auto *vl = new QVBoxLayout(gl);
    auto *hl = new QHBoxLayout;
    // Checked by default, this makes LojaSaiu() insist on a number and pad it; with the other
    // button the store number is looked up just as typed, letters included.
    RadioButton_Numeros = new QRadioButton(u8("0..9"), gl);
    RadioButton_Numeros->setObjectName(u8("RadioButton_Numeros"));
    RadioButton_Numeros->setChecked(true);
    RadioButton_Alfa = new QRadioButton(u8("A..Z e 0..9"), gl);
    RadioButton_Alfa->setObjectName(u8("RadioButton_Alfa"));
    Edit_NumeroDaLoja = new QLineEdit(gl);
    Edit_NumeroDaLoja->setObjectName(u8("Edit_NumeroDaLoja"));
    Edit_NumeroDaLoja->setToolTip(u8("Número da Loja (Destino)"));
    Button_ExcluiLoja = registers::novoBotao(gl, "Button_ExcluiLoja", u8("Excluir"), u8("Exclui uma Loja da Campanha"));
    hl->addWidget(RadioButton_Numeros);
    hl->addWidget(RadioButton_Alfa);
    hl->addWidget(Edit_NumeroDaLoja, 1);
    hl->addWidget(Button_ExcluiLoja);
    vl->addLayout(hl);
    DBGrid_Lojas = registers::novaGrade(gl, "DBGrid_Lojas", ClientDataSet_CampanhaDestino,
                                        {{u8("Ordem"), u8("Ordem"), 50, {}},
                                         {u8("NumeroDaLoja"), u8("Loja"), 80, {}},
                                         {u8("Fantasia"), u8("Fantasia"), 160, {}},
                                         {u8("RazaoSocial"), u8("Razão Social"), 200, {}}});
    vl->addWidget(DBGrid_Lojas, 1);
    auto *hn = new QHBoxLayout;
    Label_NotaFiscal = new QLabel(gl);
    Label_NotaFiscal->setObjectName(u8("Label_NotaFiscal"));
    Label_Emissao = new QLabel(gl);
    Label_Emissao->setObjectName(u8("Label_Emissao"));
    Label_Serie = new QLabel(gl);
    Label_Serie->setObjectName(u8("Label_Serie"));
    Button_NFe = registers::novoBotao(gl, "Button_NFe", u8("NF-e"));
    hn->addWidget(new QLabel(u8("NF-e"), gl));
    hn->addWidget(Label_NotaFiscal);
    hn->addWidget(new QLabel(u8("Emissão"), gl));
    hn->addWidget(Label_Emissao);
    hn->addWidget(new QLabel(u8("Série"), gl));
    hn->addWidget(Label_Serie);
    hn->addStretch(1);
    hn->addWidget(Button_NFe);
    vl->addLayout(hn);
    corpo->addWidget(gl, 2);
    vm->addLayout(corpo, 1);

    auto *gp = new QGroupBox(u8("Materiais da Loja"), manut);
    auto *vp = new QVBoxLayout(gp);
    auto *hp = new QHBoxLayout;
    Edit_Produto = new QLineEdit(gp);
    Edit_Produto->setObjectName(u8("Edit_Produto"));
    Edit_Produto->setMaximumWidth(80);
    Edit_DescricaoProduto = new QLineEdit(gp);
    Edit_DescricaoProduto->setObjectName(u8("Edit_DescricaoProduto"));
    Edit_ValorUnitario = new QLineEdit(gp);
    Edit_ValorUnitario->setObjectName(u8("Edit_ValorUnitario"));
    Edit_ValorUnitario->setMaximumWidth(90);
    // Only ProdutoSaiu() fills these two. QuantidadeSaiu() relies on that: a description present
    // means the product was looked up and accepted.
    for (QLineEdit *e : {Edit_DescricaoProduto, Edit_ValorUnitario})
        e->setReadOnly(true);
    Edit_Quantidade = new QLineEdit(gp);
    Edit_Quantidade->setObjectName(u8("Edit_Quantidade"));
    Edit_Quantidade->setMaximumWidth(90);
    hp->addWidget(new QLabel(u8("Produto"), gp));
    hp->addWidget(Edit_Produto);
    hp->addWidget(Edit_DescricaoProduto, 1);
    hp->addWidget(new QLabel(u8("Valor Unitário"), gp));
    hp->addWidget(Edit_ValorUnitario);
    hp->addWidget(new QLabel(u8("Quantidade"), gp));
    hp->addWidget(Edit_Quantidade);
    vp->addLayout(hp);
    DBGrid_Produtos = registers::novaGrade(gp, "DBGrid_Produtos", ClientDataSet_CampanhaProdutos,
                                           {{u8("CodigoDoProduto"), u8("Produto"), 70, {}},
                                            {u8("DescricaoDoProduto"), u8("Material"), 300, {}},
                                            {u8("ValorUnitario"), u8("Valor Unitário"), 90, u8("0.00")},
                                            {u8("Quantidade"), u8("Quantidade"), 80, u8("0")}});
    vp->addWidget(DBGrid_Produtos, 1);
    auto *ht = new QHBoxLayout;
    Label_TotalDaLoja = new QLabel(gp);
    Label_TotalDaLoja->setObjectName(u8("Label_TotalDaLoja"));
    Label_TotalGeral = new QLabel(gp);
    Label_TotalGeral->setObjectName(u8("Label_TotalGeral"));
    ht->addWidget(Label_TotalDaLoja);
    ht->addStretch(1);
    ht->addWidget(new QLabel(u8("Total Geral de Produtos da Campanha"), gp));
    ht->addWidget(Label_TotalGeral);
    vp->addLayout(ht);
    vm->addWidget(gp, 1);

    auto *hv = new QHBoxLayout;
    Button_VisualizarLojas = registers::novoBotao(manut, "Button_VisualizarLojas", u8("Lojas"), u8("Vilualizar Lojas"));
    Button_Conferencia = registers::novoBotao(manut, "Button_Conferencia", u8("Conferência"), u8("Imprime Relação para Conferência de Campanha"));
    ComboBox_Ordem = new QComboBox(manut);
    ComboBox_Ordem->setObjectName(u8("ComboBox_Ordem"));
    // The index, not the text, is passed to the store view and to the conference report, so the
    // order of these entries is part of what those two calls mean.
    ComboBox_Ordem->addItems({u8("Digitação"), u8("Nome Loja"), u8("Numero Loja")});
    hv->addWidget(Button_VisualizarLojas);
    hv->addWidget(Button_Conferencia);
    hv->addWidget(new QLabel(u8("Relatório p/ Conferência por Ordem de"), manut));
    hv->addWidget(ComboBox_Ordem);
    hv->addStretch(1);
    vm->addLayout(hv);
    PageControl->addTab(manut, u8("Manutenção"));

    // ---- behaviour
    connect(ComboBox_Consulta, &QComboBox::currentIndexChanged, this, &TForm_CampanhaVRK::tipoDeConsultaMudou);
    connect(ok, &QPushButton::clicked, this, &TForm_CampanhaVRK::Consultar);
    connect(Edit_Cliente, &QLineEdit::editingFinished, this, [this] { ClienteDaConsultaSaiu(); });
    connect(Edit_NumeroPesquisa, &QLineEdit::editingFinished, this, [this] { NumeroDaConsultaSaiu(); });
    connect(Edit_Remetente, &QLineEdit::editingFinished, this, [this] { RemetenteSaiu(); });
    // The main campaign's number is padded to ten digits like the others, so "57" is written as
    // "0000000057". Outside an edit nothing is written, since the row could not take the value.
    connect(DBEdit_CampanhaCarona, &QLineEdit::editingFinished, this, [this] {
        const QString t = DBEdit_CampanhaCarona->text().trimmed();
        if (!t.isEmpty() && editando())
            try {
                ClientDataSet_CampanhaVRK->fieldByName(u8("CampanhaCarona"))->setValue(shell::IncrementaComZeros(t, 0, 10));
            } catch (const shell::ErroDeConversao &) {
                ui::showMessage(u8("Digite somente Número..."));
            }
    });
    connect(Button_NovaBandeira, &QPushButton::clicked, this, &TForm_CampanhaVRK::NovaBandeira);
    // `activated` comes only from the user's own choice. Setting the index to -1 from the code
    // therefore does not run BandeiraEscolhida().
    connect(ComboBox_Bandeiras, &QComboBox::activated, this, &TForm_CampanhaVRK::BandeiraEscolhida);
    connect(Button_ExcluiBandeira, &QPushButton::clicked, this, &TForm_CampanhaVRK::ExcluiBandeira);
    connect(Edit_NumeroDaLoja, &QLineEdit::editingFinished, this, [this] { LojaSaiu(); });
    connect(Button_ExcluiLoja, &QPushButton::clicked, this, &TForm_CampanhaVRK::ExcluiLoja);
    connect(Button_NFe, &QPushButton::clicked, this, [this] { VisualizarNFe(); });
    connect(Edit_Produto, &QLineEdit::editingFinished, this, [this] { ProdutoSaiu(); });
    connect(Edit_Quantidade, &QLineEdit::editingFinished, this, [this] { QuantidadeSaiu(); });
    connect(Button_VisualizarLojas, &QPushButton::clicked, this, [this] {
        // The view returns the CNPJ of the store picked, or an empty text when there is none.
        // Making that store current brings its materials and its note into this screen.
        const QString cnpj = TForm_VisualizarLoja::abre(m_comercial, *ClientDataSet_CampanhaVRK, textoDe(ClientDataSet_CampanhaBandeira, "CodigoDaBandeira"),
                                                        ComboBox_Ordem->currentIndex(), m_totalGeral, this);
        if (cnpj.isEmpty())
            return;
        localiza(ClientDataSet_CampanhaDestino, "CnpjDestinatario", cnpj);
        DBGrid_Lojas->setFocus();
    });
    connect(Button_Conferencia, &QPushButton::clicked, this, [this] {
        // The report takes the totals last read by atualizaTotais(), so it shows the same figures
        // as the screen and does not ask for them here.
        TForm_RelatorioParaConferencia::abre(m_comercial, *ClientDataSet_CampanhaVRK, textoDe(ClientDataSet_CampanhaBandeira, "CodigoDaBandeira"),
                                             ComboBox_Ordem->currentIndex(), m_totalGeral, m_itensGeral, this);
    });
    DBGrid_Produtos->installEventFilter(this);

    // The hooks form a chain: a campaign refreshes brand, store and totals, a brand refreshes
    // store and totals, a store refreshes the totals, and a product only the totals. A handler
    // that skipped the next level would leave locks or labels of the previous row on the screen.
    ClientDataSet_CampanhaVRK->afterScroll = [this](ClientDataSet &) { campanhaMudou(); };
    ClientDataSet_CampanhaBandeira->afterScroll = [this](ClientDataSet &) { bandeiraMudou(); };
    ClientDataSet_CampanhaDestino->afterScroll = [this](ClientDataSet &) { lojaMudou(); };
    ClientDataSet_CampanhaProdutos->afterScroll = [this](ClientDataSet &) { atualizaTotais(); };
    // Entering or leaving an edit does not move the cursor, yet it changes which controls are
    // open, so the state change runs the same update as a scroll.
    connect(ClientDataSet_CampanhaVRK, &ClientDataSet::stateChanged, this, &TForm_CampanhaVRK::campanhaMudou);

    // Pairs a key with a method that returns nothing and takes nothing, so one loop can create
    // these shortcuts.
    struct Tecla {
        int tecla;
        void (TForm_CampanhaVRK::*acao)();
    };
    for (const Tecla &t : {Tecla{Qt::Key_F5, &TForm_CampanhaVRK::Novo}, Tecla{Qt::Key_F7, &TForm_CampanhaVRK::Cancelar},
                           Tecla{Qt::Key_F8, &TForm_CampanhaVRK::Excluir}, Tecla{Qt::Key_F10, &TForm_CampanhaVRK::Anterior},
                           Tecla{Qt::Key_F11, &TForm_CampanhaVRK::Proximo}}) {
        auto *atalho = new QShortcut(QKeySequence(t.tecla), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(atalho, &QShortcut::activated, this, t.acao);
    }
    // Confirmar() returns a bool and does not fit the pointer type of the table above, so F6 is
    // connected through a lambda of its own.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut), &QShortcut::activated, this,
            [this] { Confirmar(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut), &QShortcut::activated, this,
            [this] { close(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut), &QShortcut::activated,
            this, [] { shell::CapturaTela(); });

    // the opening: the list with no rows, every brand, today's dates, the period search
    try {
        // The wait window covers both opens. If the first one fails the second is not tried, the
        // message is shown, and the form still appears, with whatever did not open left inactive.
        shell::ProcessaNoEscopo espera(u8("Aguarde...Pesquisando Campanha!"));
        ClientDataSet_CampanhaVRK->open();
        ClientDataSet_Bandeira->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // The brand's code travels as item data behind its name; BandeiraEscolhida() finds the brand
    // by that code and not by the text shown.
    if (ClientDataSet_Bandeira->active())
        for (ClientDataSet_Bandeira->first(); !ClientDataSet_Bandeira->eof(); ClientDataSet_Bandeira->next())
            ComboBox_Bandeiras->addItem(textoDe(ClientDataSet_Bandeira, "Descricao"), textoDe(ClientDataSet_Bandeira, "CodigoDaBandeira"));
    // Adding items selects the first one. Clearing the selection keeps a brand from looking chosen
    // before the user has picked it.
    ComboBox_Bandeiras->setCurrentIndex(-1);
    ComboBox_Consulta->setCurrentIndex(0);
    // Called by hand because the index is already 0 and setting it again emits no change signal.
    tipoDeConsultaMudou();
    PageControl->setCurrentIndex(0);
    // Puts the buttons and fields into their starting state even when the open failed and no
    // scroll took place.
    campanhaMudou();
    resize(1000, 700);
}

// With no current row this is an empty text, which equals neither "SIM" nor "NAO". The locks
// depend on it: a test for "SIM" reads as not locked and a test for "NAO" as not allowed.
QString TForm_CampanhaVRK::campanha(const char *nome) const { return textoDe(ClientDataSet_CampanhaVRK, nome); }

// Covers a new row as well as a changed one: Novo() only appends, and Confirmar() then expects
// this to be true. The active check comes first, so a closed set counts as not editing.
bool TForm_CampanhaVRK::editando() const { return ClientDataSet_CampanhaVRK->active() && ClientDataSet_CampanhaVRK->isEditing(); }

void TForm_CampanhaVRK::showEvent(QShowEvent *e)
{
    // A show event arrives each time the window appears. The flag makes sure the suffix is added
    // to the title once.
    if (!m_legendaPosta) {
        m_legendaPosta = true;
        setWindowTitle(windowTitle() + u8(" - Protocolo Normal"));
    }
    QWidget::showEvent(e);
}

void TForm_CampanhaVRK::closeEvent(QCloseEvent *e)
{
    // Only an edit in progress raises the question. Ignoring the event keeps the window and the
    // row under edit as they are; answering yes lets the close go on and the edit is abandoned
    // with the form.
    if (editando() && !ui::askYesNo(u8("Existe Dados não Gravados, Deseja Abandonar assim mesmo?"))) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TForm_CampanhaVRK::keyPressEvent(QKeyEvent *e) { QWidget::keyPressEvent(e); }

bool TForm_CampanhaVRK::eventFilter(QObject *watched, QEvent *event)
{
    // Delete on the product grid removes the material through the checks of RetiraProduto().
    // Returning true keeps the key from the grid itself; other keys take the normal way.
    if (watched == DBGrid_Produtos && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        RetiraProduto();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the searches

void TForm_CampanhaVRK::tipoDeConsultaMudou()
{
    // The fifth search needs no input, so choosing it runs it at once, while the others wait for
    // "Consultar".
    const int k = ComboBox_Consulta->currentIndex();
    Paineis->setCurrentIndex(k);
    if (k == 4)
        Consultar();
}

// Leaves the CNPJ found in m_cnpjDaConsulta. The search by client uses that value, not the name
// standing in the field.
bool TForm_CampanhaVRK::ClienteDaConsultaSaiu() { return clienteDaPesquisa(m_comercial, Edit_Cliente, escolheCliente, m_cnpjDaConsulta); }

bool TForm_CampanhaVRK::NumeroDaConsultaSaiu()
{
    // An empty field returns false without a message, which is why Consultar() checks for
    // emptiness before calling this. Otherwise the text is padded to the stored form: "42" becomes
    // "0000000042".
    const QString t = Edit_NumeroPesquisa->text().trimmed();
    if (t.isEmpty())
        return false;
    try {
        Edit_NumeroPesquisa->setText(shell::IncrementaComZeros(t, 0, 10));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8("Digite somente Número..."));
        Edit_NumeroPesquisa->setFocus();
        return false;
    }
    return true;
}

// Picks statement, parameters, message and the field to return to from the search type, then opens
// the campaign set with them. It does nothing during an edit, because reopening the set would
// throw away the row being typed.
void TForm_CampanhaVRK::Consultar()
{
    ClientDataSet *ds = ClientDataSet_CampanhaVRK;
    if (editando())
        return;
    const int k = ComboBox_Consulta->currentIndex();
    const QString vazio = u8("Não há dados para a Descrição de Campanha Informada!");
    // Turns a picked day into the edge of a range. The 10th as both start and end runs from 10th
    // 00:00:00.000 to 10th 23:59:59.999, so a single day can be searched.
    const auto dia = [](QDateEdit *d, bool fim) { return QDateTime(d->date(), fim ? QTime(23, 59, 59, 999) : QTime(0, 0)); };
    QString texto, mensagem = vazio;
    QList<Param> params;
    QWidget *entrada = nullptr;
    switch (k) {
    case 0:
        // the last day is whole: a campaign emitted that afternoon is listed
        texto = QLatin1String(sql::CampanhasDoPeriodo);
        params = {Param{u8("Inicio"), dia(DateTimePicker_Inicio, false)}, Param{u8("Fim"), dia(DateTimePicker_Fim, true)}};
        mensagem = u8("Não dados para o Período Informado!");
        entrada = DateTimePicker_Inicio;
        break;
    case 1:
        texto = QLatin1String(sql::CampanhasDoCliente);
        params = {Param{u8("Cnpj"), m_cnpjDaConsulta}, Param{u8("Inicio"), dia(DateTimePicker_InicioCliente, false)},
                  Param{u8("Fim"), dia(DateTimePicker_FimCliente, true)}};
        mensagem = u8("Não há dados para o Cliente e Período Informado!");
        entrada = Edit_Cliente;
        break;
    case 2:
        texto = QLatin1String(sql::CampanhasPorDescricao);
        // The '%' follows the escaped text and matches what comes after the beginning typed. An
        // empty field leaves just "%", which filters nothing out by description.
        params = {Param{u8("DescricaoDaCampanha"), shell::EscapaLike(Edit_DescricaoPesquisa->text().trimmed()) + u'%'}};
        entrada = Edit_DescricaoPesquisa;
        break;
    case 3:
        // The number is normalised again here, since "Consultar" has to search the padded form
        // however the field was left. A text that is not a number stops the search, its message
        // having been shown already.
        if (!Edit_NumeroPesquisa->text().trimmed().isEmpty() && !NumeroDaConsultaSaiu())
            return;
        texto = QLatin1String(sql::CampanhaPorNumero);
        params = {Param{u8("CodigoDaCampanha"), Edit_NumeroPesquisa->text().trimmed()}};
        entrada = Edit_NumeroPesquisa;
        break;
    default:
        texto = QLatin1String(sql::CampanhasAbertas);
        // Open campaigns are those not yet released and not marked Avulso, the same two conditions
        // that let FecharCampanha be enabled.
        params = {Param{u8("CampanhaLiberada"), u8("NAO")}, Param{u8("Avulso"), u8("NAO")}};
        entrada = ComboBox_Consulta;
        break;
    }
    if (!shell::AbreConsulta(*ds, texto, params, u8("Aguarde...Pesquisando Campanha!")))
        return;
    // Called directly so that controls and labels are also right when the result has no rows and
    // there is nothing to scroll to.
    campanhaMudou();
    if (ds->isEmpty()) {
        ui::showMessage(mensagem);
        // The focus returns to the input of the search just made, so the user can correct it
        // straight away.
        entrada->setFocus();
        return;
    }
    DBGrid_Campanhas->setFocus();
}

// ---- what follows the current rows

void TForm_CampanhaVRK::mostraRemetente() { Edit_Remetente->setText(campanha("RazaoSocial")); }

// Recomputes what the screen allows for the current campaign and then passes down to brand and
// store. It runs from scrolls, from state changes and directly after each operation, so it has to
// give the same result when repeated.
void TForm_CampanhaVRK::campanhaMudou()
{
    ClientDataSet *ds = ClientDataSet_CampanhaVRK;
    const bool ativa = ds->active();
    const bool inserindo = ativa && ds->state() == data::DataSetState::Insert;
    // The actions on a whole campaign need a row that is stored and at rest, neither being typed
    // nor missing.
    const bool navegando = ativa && !ds->isEditing() && !ds->isEmpty();
    const bool liberada = campanha("CampanhaLiberada") == QLatin1String("SIM");
    // During an edit the field holds the name the user is typing; copying the stored one over it
    // would wipe that out.
    if (!ds->isEditing())
        mostraRemetente();
    // the provisional number is the workstation's: the server's comes on storing
    DBEdit_CodigoDaCampanha->setVisible(!inserindo);
    Label_Pedido->setVisible(!inserindo);
    // the data controls take their state from their fields whenever they refresh
    const bool travada = liberada || campanha("NFGerada") == QLatin1String("SIM");
    // The note can be written only while the campaign is new. Description and type stay open until
    // the campaign is released or has its NF generated. A set that is closed, or that lacks a
    // field, is passed over.
    for (const auto &[nome, soLeitura] : {std::pair{"Observacao", !inserindo}, std::pair{"DescricaoDaCampanha", travada},
                                          std::pair{"TipoDeCampanha", travada}})
        if (data::Field *f = ativa ? ds->findField(QLatin1String(nome)) : nullptr)
            f->setReadOnly(soLeitura);
    // The sender can be chosen only for a new campaign; on a stored one the field just shows the
    // name.
    Edit_Remetente->setEnabled(inserindo);
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_Descricao, DBComboBox_Tipo})
        w->setEnabled(ativa && !travada);
    // Closing demands an explicit "NAO" in Avulso, so an empty value keeps the button off as well.
    ToolButton_FecharCampanha->setEnabled(navegando && campanha("Avulso") == QLatin1String("NAO") && !liberada);
    Button_VisualizarLojas->setEnabled(navegando);
    Button_Conferencia->setEnabled(navegando);
    ToolButton_Disponibilidade->setEnabled(navegando);
    bandeiraMudou();
}

void TForm_CampanhaVRK::bandeiraMudou()
{
    // Set before lojaMudou() runs, which reads it to decide whether to look for a printed note at
    // all.
    m_tudoTravado = campanha("NFGerada") == QLatin1String("SIM");
    const bool liberada = campanha("CampanhaLiberada") == QLatin1String("SIM");
    const bool ativa = ClientDataSet_CampanhaVRK->active() && !ClientDataSet_CampanhaVRK->isEmpty();
    // Either a generated NF or a release freezes the list of brands; one of the two is enough.
    for (QWidget *w : std::initializer_list<QWidget *>{Button_NovaBandeira, ComboBox_Bandeiras, Button_ExcluiBandeira})
        w->setEnabled(ativa && !m_tudoTravado && !liberada);
    lojaMudou();
}

// Works out whether the current store already has a printed note, fills the note labels and sets
// the locks of the store and material fields. What it stores about the note is used later by the
// removals and by VisualizarNFe().
void TForm_CampanhaVRK::lojaMudou()
{
    // Everything about the note is cleared first, so a store without one, or a failed query, never
    // shows or prints the note of the store visited before.
    m_lojaTravada = false;
    m_notaDaLoja.clear();
    m_loteDaNota.clear();
    m_xmlDaNota.clear();
    QString emissao, serie;
    ClientDataSet *lojas = ClientDataSet_CampanhaDestino;
    // A printed note can exist only when the campaign has its NF generated. Testing that first
    // spares a trip to the server at each move through the stores of an open campaign.
    if (m_tudoTravado && lojas->active() && !lojas->isEmpty()) {
        const QString filial = textoDe(lojas, "Filial");
        try {
            const data::DataPacket nf = registers::consulta(
                m_comercial, QLatin1String(sql::NotaImpressaDaLojaNaTela),
                {Param{u8("FilialVRK"), filial}, Param{u8("CodigoDaCampanhaVRK"), textoDe(lojas, "CodigoDaCampanha")},
                 Param{u8("Destinatario"), textoDe(lojas, "CnpjDestinatario")}, Param{u8("FilialLancamento"), filial},
                 Param{u8("Situacao"), u8("NOTA FISCAL IMPRESSA")}, Param{u8("SerieDaNotaFiscal"), u8("NF")}});
            if (!nf.rows.isEmpty()) {
                m_lojaTravada = true;
                m_notaDaLoja = celula(nf, 0, "NotaFiscal");
                serie = celula(nf, 0, "SerieDaNotaFiscal");
                emissao = nf.rows.first().value(nf.indexOf(u8("Emissao"))).toDate().toString(u8("dd/MM/yyyy"));
                // The XML is kept exactly as it came, untrimmed, because it is handed to the
                // viewer as a document and not as a label.
                m_xmlDaNota = nf.rows.first().value(nf.indexOf(u8("TextoXML"))).toString();
                m_loteDaNota = celula(nf, 0, "NumeroDoLote");
            }
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }
    Label_NotaFiscal->setText(m_notaDaLoja);
    Label_Emissao->setText(emissao);
    Label_Serie->setText(serie);
    // The viewer button needs both a printed note and the series "NF".
    Button_NFe->setEnabled(m_lojaTravada && serie == QLatin1String("NF"));
    const bool liberada = campanha("CampanhaLiberada") == QLatin1String("SIM");
    const bool comBandeira = ClientDataSet_CampanhaBandeira->active() && !ClientDataSet_CampanhaBandeira->isEmpty();
    const bool escreve = comBandeira && !m_tudoTravado && !liberada;
    Edit_NumeroDaLoja->setEnabled(escreve);
    // A release or a printed note does not disable this button: ExcluiLoja() answers those two
    // cases with a message that gives the reason.
    Button_ExcluiLoja->setEnabled(comBandeira && !m_tudoTravado && lojas->active() && !lojas->isEmpty());
    // Materials need a store to belong to, so with no store under the brand the entry fields stay
    // closed.
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Produto, Edit_Quantidade})
        w->setEnabled(escreve && !m_lojaTravada && lojas->active() && !lojas->isEmpty());
    atualizaTotais();
}

// Keeps two totals apart: that of the campaign is summed by the server over its stores, that of
// the store is summed here from the rows already loaded.
void TForm_CampanhaVRK::atualizaTotais()
{
    m_totalGeral = 0;
    m_itensGeral = 0;
    const QString filial = campanha("Filial"), codigo = campanha("CodigoDaCampanha");
    // A campaign still being inserted has only a provisional number, unknown to the server, so its
    // totals stay at zero without asking.
    if (!filial.isEmpty() && ClientDataSet_CampanhaVRK->state() != data::DataSetState::Insert) {
        try {
            const data::DataPacket t = registers::consulta(m_comercial, QLatin1String(sql::TotaisDaCampanhaNaTela),
                                                           {Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), codigo}});
            if (!t.rows.isEmpty()) {
                // The columns are read by position: the first is the quantity and the second the
                // number of items, so the statement has to keep that order.
                m_totalGeral = t.rows.first().value(0).toDouble();
                m_itensGeral = t.rows.first().value(1).toInt();
            }
        } catch (const data::RemoteError &) {
            // the totals are a help to the eye: a failed read leaves them at zero
        }
    }
    Label_TotalGeral->setText(QString::number(m_totalGeral, 'f', 0));
    double daLoja = 0;
    int itens = 0;
    ClientDataSet *p = ClientDataSet_CampanhaProdutos;
    // Rows are read by index because this also runs from the product set's scroll hook: moving the
    // cursor would fire the hook again and lose the user's place. Rows of 10 and 5 give 2 items
    // and a quantity of 15.
    if (p->active())
        for (int i = 0; i < p->recordCount(); ++i, ++itens)
            daLoja += p->valueAt(i, p->fieldByName(u8("Quantidade"))).toDouble();
    Label_TotalDaLoja->setText(u8("Itens da Loja: %1   Quantidade: %2").arg(itens).arg(QString::number(daLoja, 'f', 0)));
}

// Sends the pending changes of all nested levels in one go. True means that the server took them
// or that there was nothing to send; on false they have been undone, and callers need not clean
// up.
bool TForm_CampanhaVRK::aplica()
{
    ClientDataSet *ds = ClientDataSet_CampanhaVRK;
    try {
        // With 0 no error is tolerated, and a result above zero is the number of rows refused.
        // Their messages came from the reconcile hook, so only the undoing is left to do here.
        if (ds->changeCount() > 0 && ds->applyUpdates(0) > 0) {
            ds->cancelUpdates();
            campanhaMudou();
            return false;
        }
    } catch (const data::RemoteError &e) {
        // After a remote error the changes would stay pending and be sent again with the next
        // operation, so they are dropped before the message is shown.
        ds->cancelUpdates();
        ui::showMessage(e.message());
        campanhaMudou();
        return false;
    }
    return true;
}

// ---- the campaign row

void TForm_CampanhaVRK::Novo()
{
    ClientDataSet *ds = ClientDataSet_CampanhaVRK;
    if (editando())
        return;
    // The server's date is fetched before the row is appended. If the call fails, the method
    // leaves without a half-filled campaign, and the workstation's own clock is not used for the
    // emission date.
    QDate hoje;
    try {
        hoje = m_comercial->appServer().call(u8("DataDoServidor")).toDate();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    ds->append();
    ds->fieldByName(u8("Filial"))->setValue(shell::Config().Filial.trimmed());
    // The last ten digits of the millisecond clock serve as a provisional key: 1700000012345 gives
    // "0000012345". campanhaMudou() hides it while the row is new.
    ds->fieldByName(u8("CodigoDaCampanha"))->setValue(QString::number(QDateTime::currentMSecsSinceEpoch()).right(10));
    ds->fieldByName(u8("DataDeEmissao"))->setValue(QDateTime(hoje, QTime(0, 0)));
    // These flags need a real "NAO": FecharCampanha's button compares Avulso with it, and
    // RetiraProduto() refuses when CampanhaLiberada holds anything else.
    for (const char *k : {"Avulso", "CampanhaLiberada", "Carona"})
        ds->fieldByName(QLatin1String(k))->setValue(u8("NAO"));
    ds->fieldByName(u8("Usuario"))->setValue(shell::Config().Login.trimmed());
    // the password is scrambled by the server from its own clock: the key stays there
    Edit_Remetente->clear();
    // The insert state opens the sender field here. It has to come before setFocus(), because a
    // disabled field cannot take the focus.
    campanhaMudou();
    PageControl->setCurrentIndex(1);
    Edit_Remetente->setFocus();
}

// Posts the campaign row and sends it. Without an edit it just sends whatever is pending, so it
// returns true when there is nothing to do; NovaBandeira() depends on the result before adding a
// brand.
bool TForm_CampanhaVRK::Confirmar()
{
    ClientDataSet *ds = ClientDataSet_CampanhaVRK;
    if (!editando())
        return aplica();
    // Checked before the post, so the row stays in edit with all that was typed.
    if (ds->fieldByName(u8("TipoDeCampanha"))->asString().trimmed().isEmpty()) {
        ui::showMessage(u8("Você precisa indicar o tipo da campanha!"));
        DBComboBox_Tipo->setFocus();
        return false;
    }
    // A post refused locally also leaves the row in edit. Only a row that was accepted goes on to
    // the server.
    try {
        ds->post();
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
        return false;
    }
    const bool ok = aplica();
    // Refreshes after the apply, so that the number is visible again and the fields reserved for a
    // new campaign are closed.
    campanhaMudou();
    return ok;
}

void TForm_CampanhaVRK::Cancelar()
{
    ClientDataSet *ds = ClientDataSet_CampanhaVRK;
    if (!ds->active())
        return;
    // Both steps are needed: the first drops the row being typed, the second the changes already
    // posted but not yet accepted by the server.
    ds->cancel();
    ds->cancelUpdates();
    campanhaMudou();
    PageControl->setCurrentIndex(0);
}

void TForm_CampanhaVRK::Excluir()
{
    ClientDataSet *ds = ClientDataSet_CampanhaVRK;
    if (!ds->active() || ds->isEmpty() || editando())
        return;
    // Released campaigns are refused before the question, so the user does not confirm something
    // that cannot be done.
    if (campanha("CampanhaLiberada") == QLatin1String("SIM")) {
        ui::showMessage(u8("Não é mais possível Remover esta Campanha, a mesma já foi Liberada!"));
        return;
    }
    if (!ui::askYesNo(u8("Confirma a Exclusão desta Campanha?")))
        return;
    // The row leaves the local set first and is deleted on the server by aplica(), which brings it
    // back if the server refuses.
    ds->remove();
    aplica();
    campanhaMudou();
}

void TForm_CampanhaVRK::Anterior()
{
    // Moving is blocked during an edit, so that a row half typed is not left behind by a key
    // press.
    if (ClientDataSet_CampanhaVRK->active() && !editando())
        ClientDataSet_CampanhaVRK->prior();
}

void TForm_CampanhaVRK::Proximo()
{
    if (ClientDataSet_CampanhaVRK->active() && !editando())
        ClientDataSet_CampanhaVRK->next();
}

// Turns the name typed into the campaign's client. One match is taken directly, while several go
// to the chooser; true comes back only for an active client written to the row.
bool TForm_CampanhaVRK::RemetenteSaiu()
{
    ClientDataSet *ds = ClientDataSet_CampanhaVRK;
    const QString texto = Edit_Remetente->text().trimmed();
    // The field also finishes editing when the focus merely passes through it. Comparing with the
    // stored name avoids searching again for a client already chosen.
    if (!editando() || texto.isEmpty() || texto == campanha("RazaoSocial"))
        return false;
    if (!shell::ValidaTextoDePesquisa(texto)) {
        Edit_Remetente->setFocus();
        return false;
    }
    // Returns false itself, so a caller can show the message, restore the focus and leave in a
    // single statement.
    const auto inativo = [this] {
        ui::showMessage(u8("Cliente esta Inativo!"));
        Edit_Remetente->setFocus();
        return false;
    };
    data::DataPacket p;
    try {
        p = registers::consulta(m_comercial, QLatin1String(sql::RemetentesPorNome), {Param{u8("RazaSocial"), shell::EscapaLike(texto) + u'%'}});
        if (p.rows.isEmpty()) {
            ui::showMessage(u8("Cliente não Encontrado..."));
            Edit_Remetente->setFocus();
            return false;
        }
        if (celula(p, 0, "Ativo") != QLatin1String("SIM"))
            return inativo();
        if (p.rows.size() > 1) {
            const QString cnpj = escolheCliente ? escolheCliente(texto, u8("Consultando Remetente")).trimmed() : QString();
            if (cnpj.isEmpty()) {
                Edit_Remetente->setFocus();
                return false;
            }
            // The answer replaces the whole packet, so row 0 below is the chosen client and no
            // longer the first one of the name search.
            p = registers::consulta(m_comercial, QLatin1String(sql::RemetentePorCnpj), {Param{u8("Cnpj"), cnpj}});
            if (p.rows.isEmpty()) {
                Edit_Remetente->setFocus();
                return false;
            }
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    Edit_Remetente->setText(celula(p, 0, "RazaoSocial"));
    ds->fieldByName(u8("Cnpj"))->setValue(celula(p, 0, "Cnpj"));
    // The name is only copied for display and may be absent from the set, unlike the Cnpj, which
    // has to be there.
    if (data::Field *f = ds->findField(u8("RazaoSocial")))
        f->setValue(celula(p, 0, "RazaoSocial"));
    if (celula(p, 0, "Ativo") != QLatin1String("SIM"))
        return inativo();
    return true;
}

// ---- brands

void TForm_CampanhaVRK::NovaBandeira()
{
    ClientDataSet *ds = ClientDataSet_CampanhaVRK;
    // An empty set is accepted only while a first campaign is being typed, since that one is
    // stored just below.
    if (!ds->active() || (ds->isEmpty() && !editando()))
        return;
    // a new campaign is stored first, so its brands go under the server's number
    if (editando() && !Confirmar())
        return;
    // The row stays open without a brand until BandeiraEscolhida() fills and posts it. The list is
    // then cleared and focused, so that the next choice belongs to this row.
    ClientDataSet_CampanhaBandeira->append();
    ComboBox_Bandeiras->setEnabled(true);
    ComboBox_Bandeiras->setCurrentIndex(-1);
    ComboBox_Bandeiras->setFocus();
}

void TForm_CampanhaVRK::BandeiraEscolhida(int indice)
{
    // A choice counts only while the row appended by NovaBandeira() is open; picking from the list
    // at another moment changes nothing.
    ClientDataSet *b = ClientDataSet_CampanhaBandeira;
    if (indice < 0 || !b->active() || !b->isEditing())
        return;
    const QString codigo = ComboBox_Bandeiras->itemData(indice).toString();
    // The search makes the brand the current row of the register, from which the name and the logo
    // are then copied.
    if (!localiza(ClientDataSet_Bandeira, "CodigoDaBandeira", codigo))
        return;
    b->fieldByName(u8("CodigoDaBandeira"))->setValue(codigo);
    b->fieldByName(u8("Descricao"))->setValue(ClientDataSet_Bandeira->fieldByName(u8("Descricao"))->value());
    // The logo is copied only when the campaign's set has a field for it.
    if (data::Field *logo = b->findField(u8("Logo")))
        logo->setValue(ClientDataSet_Bandeira->fieldByName(u8("Logo"))->value());
    b->post();
    aplica();
    // Runs before the focus moves, because it is what enables the store number once the campaign
    // has a brand.
    bandeiraMudou();
    Edit_NumeroDaLoja->setFocus();
}

void TForm_CampanhaVRK::ExcluiBandeira()
{
    ClientDataSet *b = ClientDataSet_CampanhaBandeira;
    if (!b->active() || b->isEmpty())
        return;
    // The generated note is tested before the release, so a campaign in both states gets the more
    // specific reason.
    if (m_tudoTravado) {
        ui::showMessage(u8("Não é mais posível excluir bandeiras desta Campanha, a mesma já foi gerado Nota Fiscal!"));
        return;
    }
    if (campanha("CampanhaLiberada") == QLatin1String("SIM")) {
        ui::showMessage(kAlterarLiberada);
        return;
    }
    if (!ui::askYesNo(u8("Confirma a Exclusão desta Bandeira da Campanha?")))
        return;
    b->remove();
    aplica();
    bandeiraMudou();
}

// ---- stores

bool TForm_CampanhaVRK::LojaSaiu()
{
    // Looks the number up in the current brand first and then among all stores, lets the user
    // choose when several share it, and leaves the adding to acrescentaLoja(). Without a number or
    // a brand it returns quietly, as the field can lose the focus at such moments.
    ClientDataSet *b = ClientDataSet_CampanhaBandeira;
    QString numero = Edit_NumeroDaLoja->text().trimmed();
    if (numero.isEmpty() || !b->active() || b->isEmpty())
        return false;
    // Numbers are stored padded, so "15" is searched as "0000000015". In the other mode the text
    // goes through unchanged.
    if (RadioButton_Numeros->isChecked()) {
        try {
            numero = shell::IncrementaComZeros(numero, 0, 10);
        } catch (const shell::ErroDeConversao &) {
            ui::showMessage(u8("Utilize apenas números para este Campo!"));
            Edit_NumeroDaLoja->setFocus();
            return false;
        }
        Edit_NumeroDaLoja->setText(numero);
    }
    const QString bandeira = textoDe(b, "CodigoDaBandeira");
    data::DataPacket p;
    try {
        p = registers::consulta(m_comercial, QLatin1String(sql::LojasDoNumeroNaBandeira),
                                {Param{u8("NumeroDaLoja"), numero}, Param{u8("CodigoDaBandeira"), bandeira}});
        // The check reads the first row found in the brand; a store that is not active ends the
        // search instead of falling through to the other brands.
        if (!p.rows.isEmpty() && celula(p, 0, "Ativo") != QLatin1String("SIM")) {
            ui::showMessage(u8("Loja esta Inativa!"));
            return false;
        }
        // a store of another brand with that number is taken without the activity check
        if (p.rows.isEmpty()) {
            p = registers::consulta(m_comercial, QLatin1String(sql::LojasDoNumero), {Param{u8("NumeroDaLoja"), numero}});
            if (p.rows.isEmpty()) {
                ui::showMessage(u8("Loja não Cadastrada!"));
                Edit_NumeroDaLoja->setFocus();
                return false;
            }
        }
        if (p.rows.size() > 1) {
            // A set of its own is opened for the chooser, because the dialog needs a live set to
            // move in and not a packet. As a child of the form it is freed with the form at the
            // latest.
            auto *lojas = new ClientDataSet(this);
            lojas->setObjectName(u8("ClientDataSet_MaisDeUmaLoja"));
            lojas->setRemoteServer(m_comercial);
            lojas->setProviderName(u8("DataSetProvider_Geral"));
            lojas->setCommandText(QLatin1String(sql::LojasComOMesmoNumero));
            lojas->setParam(u8("NumeroDaLoja"), numero);
            lojas->open();
            const QString cnpj = escolheLoja ? escolheLoja(lojas).trimmed() : QString();
            QString razao, fantasia;
            // Name and trade name are read from the chosen row now, while the temporary set still
            // exists; after that it is handed over for deletion.
            if (!cnpj.isEmpty() && localiza(lojas, "Cnpj", cnpj)) {
                razao = textoDe(lojas, "RazaoSocial");
                fantasia = textoDe(lojas, "Fantasia");
            }
            lojas->deleteLater();
            if (cnpj.isEmpty()) {
                Edit_NumeroDaLoja->setFocus();
                return false;
            }
            return acrescentaLoja(cnpj, razao, fantasia);
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    return acrescentaLoja(celula(p, 0, "Cnpj"), celula(p, 0, "RazaoSocial"), celula(p, 0, "Fantasia"));
}

// Adds a store under the current brand and sends it at once. It returns true also when the store
// was there already, because the user can go on to its materials either way.
bool TForm_CampanhaVRK::acrescentaLoja(const QString &cnpj, const QString &razao, const QString &fantasia)
{
    ClientDataSet *lojas = ClientDataSet_CampanhaDestino;
    // a store already under the brand only becomes the current one
    if (localiza(lojas, "CnpjDestinatario", cnpj)) {
        Edit_Produto->setFocus();
        return true;
    }
    // An invalid CNPJ/CPF is a warning and not a barrier: the question is asked only when the
    // check fails, and answering yes stores the number as it is.
    if (!shell::ValidaCnpjCpf(cnpj)
        && !ui::askYesNo(u8("O CNPJ/CPF desta Loja esta Incorreto, caso você deseje emitir NF-e a\rmesma sera recusada pelo SEFAZ, Continua "
                            "assim mesmo "))) {
        Edit_NumeroDaLoja->setFocus();
        return false;
    }
    lojas->append();
    lojas->fieldByName(u8("CnpjDestinatario"))->setValue(cnpj);
    lojas->fieldByName(u8("RazaoSocial"))->setValue(razao);
    lojas->fieldByName(u8("Fantasia"))->setValue(fantasia);
    lojas->post();
    const bool ok = aplica();
    // Finds the store again after the apply, so that the materials typed next go to this store.
    if (ok)
        localiza(lojas, "CnpjDestinatario", cnpj);
    // Enables the product fields for the store just added; without it the focus request that
    // follows could meet a disabled field.
    lojaMudou();
    Edit_Produto->setFocus();
    return ok;
}

void TForm_CampanhaVRK::ExcluiLoja()
{
    ClientDataSet *lojas = ClientDataSet_CampanhaDestino;
    if (!lojas->active() || lojas->isEmpty())
        return;
    // The lock and the note number were set by lojaMudou() for the current store, so another store
    // of the same campaign without a printed note passes this test.
    if (m_lojaTravada) {
        ui::showMessage(u8("Não é mais posível excluir Lojas desta Campanha, a mesma já foi gerado e impresso NF-e nº ") + m_notaDaLoja);
        return;
    }
    if (campanha("CampanhaLiberada") == QLatin1String("SIM")) {
        ui::showMessage(kAlterarLiberada);
        return;
    }
    // LojaSaiu() returns at once on an empty field, so a later loss of focus cannot add back the
    // store that is being removed.
    Edit_NumeroDaLoja->clear();
    if (!ui::askYesNo(u8("Confirma a Exclusão da Loja ") + textoDe(lojas, "Fantasia") + u8(" desta Campanha?")))
        return;
    lojas->remove();
    aplica();
    lojaMudou();
}

// ---- materials

bool TForm_CampanhaVRK::ProdutoSaiu()
{
    // An empty product ends the entry of materials for this store and sends the focus back to the
    // store number.
    if (Edit_Produto->text().trimmed().isEmpty()) {
        Edit_NumeroDaLoja->setFocus();
        return false;
    }
    const std::optional<data::Row> r = materialDigitado(Edit_Produto, m_comercial, sql::ProdutoDaCampanha);
    if (!r)
        return false;
    // The code is taken from the field after the lookup, so the comparison and the message use
    // what the field holds then.
    const QString codigo = Edit_Produto->text().trimmed();
    const QString descricao = r->value(0).toString().trimmed();
    // Description and price are read by position, columns 0 and 1, so the statement must keep them
    // in that order.
    m_valorUnitario = r->value(1).toDouble();
    // Written as "not greater than zero", the test also stops a value that is not a number. A
    // missing price converts to 0 and is refused too.
    if (!(m_valorUnitario > 0)) {
        ui::showMessage(u8("Valor Unitário do produto não é válido! Produto ") + codigo + u'-' + descricao);
        Edit_Produto->clear();
        return false;
    }
    ClientDataSet *p = ClientDataSet_CampanhaProdutos;
    // The product set is nested under the store, so only the current store is searched; the same
    // material may appear under another one.
    if (localiza(p, "CodigoDoProduto", codigo)) {
        ui::showMessage(u8("Produto já esta Cadastrado nesta Campanha!"));
        Edit_Produto->setFocus();
        return false;
    }
    Edit_DescricaoProduto->setText(descricao);
    // The text is for display: 1234.5 is shown with a comma and two decimals. The row receives
    // m_valorUnitario, not a number parsed back from here.
    Edit_ValorUnitario->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m_valorUnitario, 'f', 2));
    Edit_Quantidade->setFocus();
    return true;
}

bool TForm_CampanhaVRK::QuantidadeSaiu()
{
    // Silent, because the field also loses the focus when no product has been accepted, or just
    // after the fields were cleared.
    if (Edit_Produto->text().trimmed().isEmpty() || Edit_DescricaoProduto->text().isEmpty())
        return false;
    ClientDataSet *lojas = ClientDataSet_CampanhaDestino;
    if (!lojas->active() || lojas->isEmpty()) {
        Edit_NumeroDaLoja->setFocus();
        return false;
    }
    double q = 0;
    // "abc" fails to parse, while "0" and "-3" parse but are not above zero; all three get the
    // same message.
    if (!quantidadeInteira(Edit_Quantidade->text(), q) || !(q > 0)) {
        ui::showMessage(u8("Você precisa digitar uma Quantidade Válida para este Campo!"));
        Edit_Quantidade->setFocus();
        return false;
    }
    ClientDataSet *p = ClientDataSet_CampanhaProdutos;
    p->append();
    p->fieldByName(u8("CodigoDoProduto"))->setValue(Edit_Produto->text().trimmed());
    p->fieldByName(u8("DescricaoDoProduto"))->setValue(Edit_DescricaoProduto->text().trimmed());
    p->fieldByName(u8("ValorUnitario"))->setValue(m_valorUnitario);
    p->fieldByName(u8("Quantidade"))->setValue(q);
    p->post();
    const bool ok = aplica();
    // Cleared before the focus moves: leaving the quantity field finishes its editing again, and
    // the empty product then makes that second call return without adding the material twice.
    for (QLineEdit *e : {Edit_Produto, Edit_DescricaoProduto, Edit_ValorUnitario, Edit_Quantidade})
        e->clear();
    atualizaTotais();
    Edit_Produto->setFocus();
    return ok;
}

void TForm_CampanhaVRK::RetiraProduto()
{
    ClientDataSet *p = ClientDataSet_CampanhaProdutos;
    if (!p->active() || p->isEmpty())
        return;
    if (m_lojaTravada) {
        ui::showMessage(u8("Não é mais posível excluir este produto desta Loja, a mesma já foi gerado e impresso NF-e nº ") + m_notaDaLoja);
        return;
    }
    // Anything but an explicit "NAO" blocks the removal, so an empty flag is treated like a
    // released campaign.
    if (campanha("CampanhaLiberada") != QLatin1String("NAO")) {
        ui::showMessage(u8("Produto não pode ser retirado desta Campanha!\rA Campanha já foi Liberada para entrada de saldo de produtos..."));
        return;
    }
    if (!ui::askYesNo(u8("Confirma a Retirada deste Material da Campanha?")))
        return;
    // Same pattern as for brands and stores: the row is removed locally, sent at once, and
    // restored by aplica() if the server refuses.
    p->remove();
    aplica();
    atualizaTotais();
}

// ---- closing for the write-off and the store's NF-e

void TForm_CampanhaVRK::FecharCampanha()
{
    // Asks the server to release the current campaign and write off its stock. The row has to be
    // stored and at rest, because only its key and the user's login are sent and the server works
    // from what it holds.
    ClientDataSet *ds = ClientDataSet_CampanhaVRK;
    if (!ds->active() || ds->isEmpty() || editando())
        return;
    // Copied before the set is closed below, so the text is still there for the message.
    const QString situacao = campanha("SituacaoDaCampanha");
    if (situacao == QLatin1String(sql::DocumentoImpresso)) {
        ui::showMessage(u8("Campanha Indisponível para Liberação... A Campanha esta ") + situacao);
        // Closing empties the list, so the user has to search again and gets the campaigns in
        // their present state.
        ds->close();
        campanhaMudou();
        return;
    }
    if (!ui::askYesNo(u8("Confirma o Fechamento desta e a baixo do saldo dos Produtos?")))
        return;
    // Filled by the server through the reference passed below; it stays empty when the server
    // gives no reason, and then nothing is shown.
    QString motivo;
    bool ok = false;
    try {
        shell::ProcessaNoEscopo espera(u8("Aguarde...Fechando Campanha!"));
        ok = m_comercial->appServer()
                 .call(QLatin1String(sql::MetodoLiberaCampanha), {remote::Arg(campanha("Filial")), remote::Arg(campanha("CodigoDaCampanha")),
                                                                  remote::Arg(shell::Config().Login.trimmed()), remote::Arg::ref(motivo)})
                 .toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (!ok) {
        // the server says why (a material short, a campaign changed meanwhile)
        if (!motivo.trimmed().isEmpty())
            ui::showMessage(motivo);
        return;
    }
    // Switched off straight after the success, before the message box, so the same campaign cannot
    // be sent twice while the row is being read again.
    ToolButton_FecharCampanha->setEnabled(false);
    ui::showMessage(u8("Campanha Baixada com Sucesso!"));
    // the row shows the state the server wrote, and with it the locks of a released campaign
    try {
        ds->refresh();
    } catch (const data::RemoteError &) {
    }
    campanhaMudou();
}

bool TForm_CampanhaVRK::VisualizarNFe()
{
    // Lot and XML are filled only together with this flag, so without a printed note there is
    // nothing to show.
    if (!m_lojaTravada)
        return false;
    m_logotipo = instalacao::logotipoDaNFeDaCampanha(shell::Config().Filial);
    // Whatever the viewer throws ends in one message and a false result, so a document that cannot
    // be drawn does not take the screen down.
    try {
        mostraDanfe(m_loteDaNota.trimmed(), m_xmlDaNota, m_logotipo);
    } catch (...) {
        ui::showMessage(u8("Houve um erro ao tentar visualizar a NF-e!"));
        return false;
    }
    return true;
}

} // namespace cv::sales
