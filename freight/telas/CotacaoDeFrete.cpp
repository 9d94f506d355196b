/*
 * Builds and runs a four-page screen on one quotation dataset with three nested details: items,
 * measurements and history. The constructor builds the pages and hangs the rules on the datasets
 * before anything opens; the first show event then opens the quotation query with no rows. Edits
 * go through field handlers that keep volume, cubed weight and city codes in step, and a posted
 * measurement carries its sum into the current item. Details stay in local datasets until
 * confirmar posts measurement, item and quotation, in that order, and sends them. The freight
 * calculations write into the current item, so the cursor position matters throughout.
 */
#include "freight/telas/CotacaoDeFrete.h"
#include "platform/ui/DateEdit.h"

#include "shell/PainelDePesquisa.h"

#include "freight/LeitorDoPrograma.h"
#include "freight/LeitorRemoto.h"
#include "freight/telas/CotacaoImpressao.h"
#include "freight/telas/CotacaoRegras.h"
#include "platform/ui/DataControls.h"
#include "freight/telas/InformaFrete.h"
#include "freight/telas/LocalizarRota.h"
#include "freight/telas/TabelaGeral.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/CadastroDoClienteDaColeta.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"
#include "shell/Validacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::freight {

namespace {

using cv::data::ClientDataSet;
using cv::data::Field;

// The comparisons with this text are exact after trimming, so a state in another case counts as
// closed. New quotations and items start with it, and the first search option filters by it.
const QString kAberta = QStringLiteral("ABERTA");

// Short forms for reading and writing a field of the current row by name. s returns the text
// untrimmed, so callers trim before comparing. set goes through the field's own setValue, which
// means a write can run the onChange rules hung in ligaRegras.
QString s(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString(); }
double n(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asFloat(); }
void set(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }

// A measurement in which nothing was measured.
bool medidaVazia(ClientDataSet &m)
{
    // One figure other than zero is enough to keep a row: a measurement with Quantidade 1 and no
    // dimensions yet is not empty. The derived MetragemCubica and PesoCubado are not looked at,
    // since they follow from these four and the item's ratio.
    for (const char *k : {"Altura", "Largura", "Comprimento", "Quantidade"})
        if (m.fieldByName(QLatin1String(k))->asFloat() != 0)
            return false;
    return true;
}

bool soDigitos(const QString &t)
{
    // Blank text answers false, so a caller that accepts an empty field has to test for that
    // first. Outer spaces are ignored but inner ones are not: " 123 " passes and "12 3" does not.
    if (t.trimmed().isEmpty())
        return false;
    for (QChar c : t.trimmed())
        if (!c.isDigit())
            return false;
    return true;
}

void info(const QString &texto)
{
    cv::ui::messageBox(texto, cv::ui::applicationTitle(), cv::ui::MessageButtons::Ok, cv::ui::MessageIcon::Information);
}

ui::DBEdit *campo(QWidget *pai, ClientDataSet *ds, const char *nome, bool soLeitura = false)
{
    auto *e = new ui::DBEdit(pai);
    // The object name is how other methods find the control again: montaCubagem looks for
    // DBEdit_Altura and DBEdit_Quantidade, saiDaMedida for DBEdit_Obs1, escolheCliente for
    // DBEdit_PessoaCliente. Renaming a field here breaks those look-ups without a build error,
    // because findChild just returns null.
    e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(nome));
    e->setDataField(ds, QLatin1String(nome));
    e->setReadOnly(soLeitura);
    return e;
}

QPushButton *botaoDaCotacao(QWidget *pai, const QString &nome, const QString &texto, const QString &dica = {})
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setToolTip(dica);
    // Without focus on click, the field being typed in sees no FocusOut when a button is pressed,
    // so its text may not have reached the dataset yet. Handlers that depend on it call
    // commitDataControls first.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The item's freight fields on "Manutenção", with their captions.
const std::pair<const char *, const char *> kCamposDoFrete[] = {
    {"FretePeso", "Frete Peso"}, {"FreteValor", "Frete Valor"}, {"FretePercentual", "Frete Percentual"},
    {"FretePesoExcedente", "Peso Excedente"}, {"FreteCat", "Cat"}, {"FreteDespacho", "Despacho"},
    {"FretePorNotaFiscal", "Frete por N Fiscal"}, {"FreteTaxas", "Taxas"}, {"FreteGris", "Gris"},
    {"FretePedagio", "Pedágio"}, {"FreteSeguro", "Seguro"}, {"FreteOutros", "Outros"},
    {"FreteColeta", "Taxa de Coleta"}, {"FreteEntrega", "Taxa de Entrega"}, {"FreteAdeme", "Ademe"},
    {"FreteIcmsIss", "Outros/Icms/Iss"}, {"FreteBaseDeCalculo", "Base de Calculo"}, {"FreteAliquotaIcms", "Alíquota/Icms"},
    {"FreteIcms", "Icms"}, {"FreteAliquotaIss", "Alíquota/Iss"}, {"FreteIss", "Iss"},
    {"TipoDeDocumento", "Documento"}, {"FreteTotal", "Total do Frete"}};

// The freight columns an item takes from a calculation or the informed freight.
void gravaFrete(ClientDataSet *item, const TFrete &f)
{
    // The item must already be in edit or insert state, and posting is left to the caller. The
    // list mirrors freteDoItem: a freight member added to one and not the other would be lost
    // between storing and reopening "Inf. Frete".
    const std::pair<const char *, double> valores[] = {
        {"FretePeso", f.FretePeso}, {"FreteValor", f.FreteValor}, {"FretePercentual", f.FretePercentual},
        {"FretePesoExcedente", f.FretePesoExcedente}, {"FreteCat", f.FreteCat}, {"FreteDespacho", f.FreteDespacho},
        {"FretePorNotaFiscal", f.FretePorNotaFiscal}, {"FreteTaxas", f.FreteTaxas}, {"FreteGris", f.FreteGris},
        {"FretePedagio", f.FretePedagio}, {"FreteSeguro", f.FreteSeguro}, {"FreteColeta", f.FreteColeta},
        {"FreteEntrega", f.FreteEntrega}, {"FreteOutros", f.FreteOutros}, {"FreteIcmsIss", f.FreteIcmsIss},
        {"FreteBaseDeCalculo", f.FreteBaseDeCalculo}, {"FreteAliquotaIcms", f.FreteAliquotaIcms},
        {"FreteAliquotaIss", f.FreteAliquotaIss}, {"FreteIcms", f.FreteIcms}, {"FreteIss", f.FreteIss},
        {"FreteTotal", f.FreteTotal}, {"FreteAdeme", f.FreteAdeme}};
    for (const auto &[nome, valor] : valores)
        set(item, nome, valor);
    set(item, "TipoDeDocumento", f.TipoDeDocumento);
    set(item, "ObservacaoDoIcms", f.ObservacaoDoIcms);
}

// The reverse of gravaFrete, used to hand the current figures to the informed freight dialog.
// ChaveDaTarifa is not rebuilt, because the item keeps that key split into Tabela, Vigencia, Rota
// and Tarifa.
TFrete freteDoItem(ClientDataSet *item)
{
    TFrete f;
    f.FretePeso = n(item, "FretePeso");
    f.FreteValor = n(item, "FreteValor");
    f.FretePercentual = n(item, "FretePercentual");
    f.FretePesoExcedente = n(item, "FretePesoExcedente");
    f.FreteCat = n(item, "FreteCat");
    f.FreteDespacho = n(item, "FreteDespacho");
    f.FretePorNotaFiscal = n(item, "FretePorNotaFiscal");
    f.FreteTaxas = n(item, "FreteTaxas");
    f.FreteGris = n(item, "FreteGris");
    f.FretePedagio = n(item, "FretePedagio");
    f.FreteSeguro = n(item, "FreteSeguro");
    f.FreteColeta = n(item, "FreteColeta");
    f.FreteEntrega = n(item, "FreteEntrega");
    f.FreteOutros = n(item, "FreteOutros");
    f.FreteIcmsIss = n(item, "FreteIcmsIss");
    f.FreteBaseDeCalculo = n(item, "FreteBaseDeCalculo");
    f.FreteAliquotaIcms = n(item, "FreteAliquotaIcms");
    f.FreteAliquotaIss = n(item, "FreteAliquotaIss");
    f.FreteIcms = n(item, "FreteIcms");
    f.FreteIss = n(item, "FreteIss");
    f.FreteTotal = n(item, "FreteTotal");
    f.FreteAdeme = n(item, "FreteAdeme");
    f.TipoDeDocumento = s(item, "TipoDeDocumento");
    f.ObservacaoDoIcms = s(item, "ObservacaoDoIcms");
    return f;
}

} // namespace

// A null licenca or comercial falls back to the shared connection. A null operacional stays null:
// it has its own meaning later, when calculaCom and informarFrete choose where the freight tables
// are read from.
TForm_CotacaoDeFrete::TForm_CotacaoDeFrete(remote::ConnectionBroker *licenca, remote::ConnectionBroker *comercial,
                                           remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_comercial(comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial),
      m_operacional(operacional)
{
    setObjectName(QStringLiteral("Form_CotacaoDeFrete"));
    setWindowTitle(QStringLiteral("Cotação de Frete"));
    // Closing destroys the widget, so it must be created with new, and a pointer kept elsewhere is
    // dead after close(), which the Fechar button and Esc both call.
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_Cotacao = new ClientDataSet(this);
    ClientDataSet_Cotacao->setObjectName(QStringLiteral("ClientDataSet_Cotacao"));
    ClientDataSet_Cotacao->setRemoteServer(m_licenca);
    ClientDataSet_Cotacao->setProviderName(QStringLiteral("DataSetProvider_Cotacao"));
    // A detail dataset has no server or provider of its own: its rows come from a nested field of
    // the quotation. That is why confirmar calls applyUpdates on the quotation alone, and why
    // opening or scrolling the quotation changes what the three details show.
    auto detalhe = [this](const char *nome, const char *campoAninhado) {
        auto *d = new ClientDataSet(this);
        d->setObjectName(QLatin1String(nome));
        d->setDataSetField(ClientDataSet_Cotacao, QLatin1String(campoAninhado));
        return d;
    };
    ClientDataSet_CotacaoItem = detalhe("ClientDataSet_CotacaoItem", "SQLDataSet_CotacaoItem");
    ClientDataSet_CotacaoCubagem = detalhe("ClientDataSet_CotacaoCubagem", "SQLDataSet_CotacaoCubagem");
    ClientDataSet_CotacaoHistorico = detalhe("ClientDataSet_CotacaoHistorico", "SQLDataSet_CotacaoHistorico");
    m_filiais = new ClientDataSet(this);
    m_filiais->setRemoteServer(m_comercial);
    m_filiais->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    m_filiais->setCommandText(QStringLiteral("Select Filial, Sigla From Filial where Filial <> 'FR' order by Filial"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    struct B { const char *nome, *texto; std::function<void()> f; };
    // The F keys in the captions are plain text here; keyPressEvent is what maps them to the same
    // methods. A button whose action changes has to be changed there too. The ampersands give the
    // Alt shortcuts.
    const QList<B> botoes{
        {"BitBtn_Fechar", "&Fechar", [this] { close(); }},
        {"BitBtn_Primeiro", "Primeiro", [this] { navega(&ClientDataSet::first); }},
        {"BitBtn_Anterior", "F10", [this] { navega(&ClientDataSet::prior); }},
        {"BitBtn_Proximo", "F11", [this] { navega(&ClientDataSet::next); }},
        {"BitBtn_Ultimo", "Ultimo", [this] { navega(&ClientDataSet::last); }},
        {"BitBtn_Novo", "&Novo F5", [this] { novo(); }},
        {"BitBtn_Deletar", "&Deletar  F8 ", [this] { deletar(); }},
        {"BitBtn_Confirmar", "&Confirmar F6 ", [this] { confirmar(); }},
        {"BitBtn_Cancelar", "&Cancelar F7 ", [this] { cancelar(); }},
        {"BitBtn_Ajuda", "Ajuda", [] {}},
    };
    for (const B &b : botoes) {
        auto *w = botaoDaCotacao(this, QLatin1String(b.nome), QString::fromUtf8(b.texto));
        connect(w, &QPushButton::clicked, this, b.f);
        barra->addWidget(w);
    }
    BitBtn_Imprimir = botaoDaCotacao(this, QStringLiteral("BitBtn_Imprimir"), QStringLiteral("Imprimir"));
    BitBtn_Email = botaoDaCotacao(this, QStringLiteral("BitBtn_Email"), QStringLiteral("Enviar e-mail"), QStringLiteral("Enviar e-mail da Cotação"));
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(BitBtn_Email, &QPushButton::clicked, this, [this] { enviarEmail(); });
    barra->addWidget(BitBtn_Imprimir);
    barra->addWidget(BitBtn_Email);
    barra->addStretch();
    raiz->addLayout(barra);

    // The order of the tabs is a contract: other methods switch pages by number, 1 for
    // "Manutenção" (novo, double click, end of the quick entry) and 2 for "Cubagem". A page
    // inserted in between would send them to the wrong place.
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(montaConsulta(), QStringLiteral("Consulta"));
    PageControl->addTab(montaManutencao(), QStringLiteral("Manutenção"));
    PageControl->addTab(montaCubagem(), QStringLiteral("Cubagem"));
    PageControl->addTab(montaHistorico(), QStringLiteral("Historico de Cotação de Frete"));
    raiz->addWidget(PageControl, 1);
    Label_Email = new QLabel(this);
    Label_Email->setObjectName(QStringLiteral("Label_Email"));
    raiz->addWidget(Label_Email);

    // These lines come after the pages because the page builders create the widgets they use.
    // ligaRegras also needs the labels to exist by the time its handlers run.
    ComboBox_Email->installEventFilter(this);
    DBGrid_Cubagem->installEventFilter(this);
    ligaRegras();
    // The letter prints what is stored: not while the quotation or one of its rows is being edited.
    const auto imprimivel = [this] {
        // One dataset in edit or insert state is enough to switch the button off. The test runs on
        // a state change of each of the three, and once by hand below, since no change has been
        // signalled yet at that point.
        BitBtn_Imprimir->setEnabled(!ClientDataSet_Cotacao->isEditing() && !ClientDataSet_CotacaoItem->isEditing()
                                    && !ClientDataSet_CotacaoCubagem->isEditing());
    };
    for (ClientDataSet *ds : {ClientDataSet_Cotacao, ClientDataSet_CotacaoItem, ClientDataSet_CotacaoCubagem})
        connect(ds, &ClientDataSet::stateChanged, this, imprimivel);
    imprimivel();
}

TForm_CotacaoDeFrete::~TForm_CotacaoDeFrete() = default;

QWidget *TForm_CotacaoDeFrete::montaConsulta()
{
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    auto *linha = new QHBoxLayout;
    ComboBox_Pesquisa = new QComboBox(w);
    ComboBox_Pesquisa->setObjectName(QStringLiteral("ComboBox_Pesquisa"));
    // pesquisa switches on the index of these entries, 0 for open, 1 for the period and the rest
    // for the number, so their order must match its cases.
    ComboBox_Pesquisa->addItems({QStringLiteral("Aberta"), QStringLiteral("Por Período"), QStringLiteral("Número da Cotação")});
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate(), w);
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate(), w);
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    // Read only by the search by number. The other two searches use the configured branch whatever
    // is typed here, and abre fills it with that same branch as a starting value.
    Edit_Filial = new QLineEdit(w);
    Edit_Filial->setObjectName(QStringLiteral("Edit_Filial"));
    Edit_Filial->setMaxLength(2);
    Edit_Filial->setFixedWidth(40);
    Edit_Cotacao = new QLineEdit(w);
    Edit_Cotacao->setObjectName(QStringLiteral("Edit_Cotacao"));
    Edit_Cotacao->setMaxLength(12);
    // Enter or leaving the field pads the number, so "123" becomes "000000000123", the form in
    // which Controle is compared. The OK button takes no focus and so does not end the edit, which
    // is why pesquisa checks and pads the text again for itself.
    connect(Edit_Cotacao, &QLineEdit::editingFinished, this, [this] {
        const QString t = Edit_Cotacao->text().trimmed();
        if (t.isEmpty())
            return;
        if (!soDigitos(t)) {
            info(QStringLiteral("Digite Apenas Números para o Número de Cotação...!"));
            return;
        }
        Edit_Cotacao->setText(shell::IncrementaComZeros(t, 0, 12));
    });
    auto *ok = botaoDaCotacao(w, QStringLiteral("BitBtn_Pesquisar"), QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, [this] { pesquisa(); });
    linha->addWidget(ComboBox_Pesquisa);
    linha->addWidget(new QLabel(QStringLiteral("De"), w));
    linha->addWidget(DateEdit_Inicio);
    linha->addWidget(new QLabel(QStringLiteral("Até"), w));
    linha->addWidget(DateEdit_Fim);
    linha->addWidget(new QLabel(QStringLiteral("Filial"), w));
    linha->addWidget(Edit_Filial);
    linha->addWidget(new QLabel(QStringLiteral("Cotação"), w));
    linha->addWidget(Edit_Cotacao);
    linha->addWidget(ok);
    linha->addStretch();
    l->addLayout(linha);
    DBGrid_Cotacao = shell::CriaGradeConsulta(w, ClientDataSet_Cotacao,
                                              {{QStringLiteral("Controle"), QStringLiteral("Cotação"), 110, {}},
                                               {QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 320, {}},
                                               {QStringLiteral("PessoaCliente"), QStringLiteral("Pessoa"), 200, {}},
                                               {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 100, QStringLiteral("###,##0.00")}},
                                              QStringLiteral("DBGrid_Cotacao"));
    connect(DBGrid_Cotacao, &QTableView::doubleClicked, this, [this] { PageControl->setCurrentIndex(1); });
    l->addWidget(DBGrid_Cotacao, 1);
    return w;
}

QWidget *TForm_CotacaoDeFrete::montaManutencao()
{
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    auto *g = new QGridLayout;
    ClientDataSet *c = ClientDataSet_Cotacao;
    int linha = 0;
    // A logical column takes two grid columns, the caption and its field: col 2 lands in grid
    // columns 4 and 5. linha is captured by reference, so each ++linha between calls moves the
    // following pairs down a row.
    auto par = [&](int col, const QString &rotulo, QWidget *campo) {
        g->addWidget(new QLabel(rotulo, w), linha, col * 2);
        g->addWidget(campo, linha, col * 2 + 1);
    };
    par(0, QStringLiteral("Cotação"), campo(w, c, "Controle", true));
    par(1, QStringLiteral("Data"), campo(w, c, "Data", true));
    par(2, QStringLiteral("Situação"), campo(w, c, "Situacao", true));
    ++linha;
    auto *cliente = new QHBoxLayout;
    // Read-only because the client is changed through escolheCliente, which writes the document
    // and RazaoSocial together and refreshes the label and the e-mail list. Typing here would
    // leave those behind.
    cliente->addWidget(campo(w, c, "CnpjDoCliente", true));
    auto *bc = botaoDaCotacao(w, QStringLiteral("BitBtn_Cliente"), QStringLiteral("..."), QStringLiteral("Consulta de Cliente"));
    connect(bc, &QPushButton::clicked, this, [this] { consultaDeCliente(); });
    cliente->addWidget(bc);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), w), linha, 0);
    g->addLayout(cliente, linha, 1);
    Label_Cliente = new QLabel(w);
    Label_Cliente->setObjectName(QStringLiteral("Label_Cliente"));
    g->addWidget(Label_Cliente, linha, 2, 1, 4);
    ++linha;
    par(0, QStringLiteral("Solicitante"), campo(w, c, "PessoaCliente"));
    auto *fone = campo(w, c, "Fone");
    fone->setEditMask(QStringLiteral("(99)99999999;1;_"));
    par(1, QStringLiteral("Fone"), fone);
    ComboBox_Email = new QComboBox(w);
    ComboBox_Email->setObjectName(QStringLiteral("ComboBox_Email"));
    ComboBox_Email->setEditable(true);
    par(2, QStringLiteral("E-mail"), ComboBox_Email);
    ++linha;
    auto *origem = campo(w, c, "FilialOrigem");
    auto *destino = campo(w, c, "FilialDestino");
    par(0, QStringLiteral("Filial Origem"), origem);
    par(1, QStringLiteral("Filial Destino"), destino);
    // The byte array made by toLatin1 lives until the end of the full expression, long enough for
    // campo to copy the name into its own strings. The pointer must not be stored for later use.
    for (int i = 1; i <= 3; ++i) {
        ++linha;
        g->addWidget(new QLabel(QStringLiteral("Obs %1").arg(i), w), linha, 0);
        g->addWidget(campo(w, c, QStringLiteral("Obs%1").arg(i).toLatin1().constData()), linha, 1, 1, 5);
    }
    l->addLayout(g);

    // "Valumes" is the field's name in the data, and only the caption reads "Volumes". The
    // defaults, the totals and the calculation look the field up under the same spelling, so it
    // cannot be changed in one place alone.
    DBGrid_Itens = shell::CriaGradeConsulta(
        w, ClientDataSet_CotacaoItem,
        {{QStringLiteral("NotaFiscal"), QStringLiteral("N.Fiscal"), 80, {}},
         {QStringLiteral("Valumes"), QStringLiteral("Volumes"), 60, {}},
         {QStringLiteral("Peso"), QStringLiteral("Peso"), 70, QStringLiteral("###,##0.000")},
         {QStringLiteral("MetragemCubica"), QStringLiteral("M3"), 60, QStringLiteral("##0.000")},
         {QStringLiteral("Razao"), QStringLiteral("Razão"), 50, {}},
         {QStringLiteral("PesoCubado"), QStringLiteral("Peso Cubado"), 80, QStringLiteral("###,##0.000")},
         {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 90, QStringLiteral("###,##0.00")},
         {QStringLiteral("UfColeta"), QStringLiteral("UF"), 30, {}},
         {QStringLiteral("CidadeColeta"), QStringLiteral("Cidade de Coleta"), 130, {}},
         {QStringLiteral("UfEntrega"), QStringLiteral("UF"), 30, {}},
         {QStringLiteral("CidadeEntrega"), QStringLiteral("Cidade de Entrega"), 130, {}},
         {QStringLiteral("CifFob"), QStringLiteral("C/F"), 40, {}},
         {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 80, QStringLiteral("###,##0.00")},
         {QStringLiteral("Tabela"), QStringLiteral("Tabela"), 130, {}}},
        QStringLiteral("DBGrid_Itens"));
    ui::makeGridEditable(DBGrid_Itens);
    l->addWidget(DBGrid_Itens, 1);

    auto *botoes = new QHBoxLayout;
    auto *item = botaoDaCotacao(w, QStringLiteral("BitBtn_NovoItem"), QStringLiteral("Novo Item"));
    auto *f12 = botaoDaCotacao(w, QStringLiteral("BitBtn_Calcular"), QStringLiteral("F12 ..."), QStringLiteral("Calcular o frete pela tabela do cliente"));
    auto *geral = botaoDaCotacao(w, QStringLiteral("BitBtn_Geral"), QStringLiteral("Geral"), QStringLiteral("Calcular por uma tabela geral"));
    auto *inf = botaoDaCotacao(w, QStringLiteral("BitBtn_InfFrete"), QStringLiteral("Inf. Frete"));
    auto *cub = botaoDaCotacao(w, QStringLiteral("BitBtn_Cubagem"), QStringLiteral("Cubagem"));
    connect(item, &QPushButton::clicked, this, [this] { novoItem(); });
    connect(f12, &QPushButton::clicked, this, [this] { calcular(); });
    connect(geral, &QPushButton::clicked, this, [this] { calcularGeral(); });
    connect(inf, &QPushButton::clicked, this, [this] { informarFrete(); });
    connect(cub, &QPushButton::clicked, this, [this] { cubagem(); });
    for (QPushButton *b : {item, f12, geral, inf, cub})
        botoes->addWidget(b);
    botoes->addStretch();
    l->addLayout(botoes);

    // The current item's freight, as worked out or informed; changed only through F12, "Geral"
    // and "Inf. Frete".
    auto *frete = new QGroupBox(QStringLiteral("Frete"), w);
    frete->setObjectName(QStringLiteral("GroupBox_Frete"));
    auto *gf = new QGridLayout(frete);
    int i = 0;
    // Six pairs to a row: the field with i = 7 goes to row 1, grid columns 2 and 3, and the last
    // of the 23, i = 22, to row 3, columns 8 and 9. A field added in the middle of the table
    // shifts those after it.
    for (const auto &[nome, rotulo] : kCamposDoFrete) {
        gf->addWidget(new QLabel(QString::fromUtf8(rotulo), frete), i / 6, (i % 6) * 2);
        ui::DBEdit *e = campo(frete, ClientDataSet_CotacaoItem, nome, true);
        // nome is a plain char pointer, and comparing it with a literal would compare addresses.
        // Wrapping it in a QByteArray compares the text. The document type is the one field left
        // aligned, as it holds text and not an amount.
        if (QByteArray(nome) != "TipoDeDocumento")
            e->setAlignment(Qt::AlignRight);
        gf->addWidget(e, i / 6, (i % 6) * 2 + 1);
        ++i;
    }
    l->addWidget(frete);
    Label_Totais = new QLabel(w);
    Label_Totais->setObjectName(QStringLiteral("Label_Totais"));
    Label_Totais->setAlignment(Qt::AlignRight);
    l->addWidget(Label_Totais);
    return w;
}

QWidget *TForm_CotacaoDeFrete::montaCubagem()
{
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    DBGrid_Cubagem = shell::CriaGradeConsulta(w, ClientDataSet_CotacaoCubagem,
                                              {{QStringLiteral("NotaFiscal"), QStringLiteral("N.Fiscal"), 90, {}},
                                               {QStringLiteral("Altura"), QStringLiteral("Altura"), 70, {}},
                                               {QStringLiteral("Largura"), QStringLiteral("Largura"), 70, {}},
                                               {QStringLiteral("Comprimento"), QStringLiteral("Comprimento"), 90, {}},
                                               {QStringLiteral("Quantidade"), QStringLiteral("Quantidade"), 80, {}},
                                               {QStringLiteral("MetragemCubica"), QStringLiteral("M3"), 80, QStringLiteral("##0.000")},
                                               {QStringLiteral("PesoCubado"), QStringLiteral("Peso Cubado"), 90, QStringLiteral("###,##0.000")}},
                                              QStringLiteral("DBGrid_Cubagem"));
    // Rows can thus be changed in the grid as well as in the quick entry below. Both write to the
    // same dataset, so the rules hung on it in ligaRegras apply either way.
    ui::makeGridEditable(DBGrid_Cubagem);
    // Quick entry: leaving "Quantidade" goes on to the next measurement, leaving "Altura"
    // empty ends the entry (eventFilter).
    auto *entrada = new QHBoxLayout;
    // anterior chains the tab order in the order of the list. It matters beyond comfort:
    // saiDaMedida reacts to Tab out of Quantidade, so that field has to be the last of the four.
    QWidget *anterior = nullptr;
    for (const char *k : {"Altura", "Largura", "Comprimento", "Quantidade"}) {
        ui::DBEdit *e = campo(w, ClientDataSet_CotacaoCubagem, k);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
        e->installEventFilter(this);
        entrada->addWidget(new QLabel(QLatin1String(k), w));
        entrada->addWidget(e);
        if (anterior)
            QWidget::setTabOrder(anterior, e);
        anterior = e;
    }
    entrada->addStretch();
    // Kept as pointers because eventFilter and saiDaMedida recognise the two fields by comparing
    // addresses. The other two fields have the filter as well, but leaving them sets nothing in
    // motion.
    m_altura = w->findChild<QLineEdit *>(QStringLiteral("DBEdit_Altura"));
    m_quantidade = w->findChild<QLineEdit *>(QStringLiteral("DBEdit_Quantidade"));
    l->addLayout(entrada);
    l->addWidget(DBGrid_Cubagem, 1);
    Label_TotaisCubagem = new QLabel(w);
    Label_TotaisCubagem->setObjectName(QStringLiteral("Label_TotaisCubagem"));
    Label_TotaisCubagem->setAlignment(Qt::AlignRight);
    l->addWidget(Label_TotaisCubagem);
    return w;
}

QWidget *TForm_CotacaoDeFrete::montaHistorico()
{
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    DBGrid_Historico = shell::CriaGradeConsulta(w, ClientDataSet_CotacaoHistorico,
                                                {{QStringLiteral("Data"), QStringLiteral("Data"), 130, {}},
                                                 {QStringLiteral("Sigla"), QStringLiteral("Filial"), 60, {}},
                                                 {QStringLiteral("Usuario"), QStringLiteral("Usuário"), 120, {}},
                                                 {QStringLiteral("Historico"), QStringLiteral("Histórico"), 500, {}}},
                                                QStringLiteral("DBGrid_Historico"));
    l->addWidget(DBGrid_Historico, 1);
    return w;
}

bool TForm_CotacaoDeFrete::aberta(const char *onde)
{
    // Anything other than "item" means the quotation. The two have separate states: an item can be
    // closed while its quotation is open, so the caller must name the one it is about to change.
    ClientDataSet *ds = QByteArray(onde) == "item" ? ClientDataSet_CotacaoItem : ClientDataSet_Cotacao;
    const QString situacao = s(ds, "Situacao").trimmed();
    // An empty state counts as open, which covers a record that has not been given one yet.
    // Otherwise the text must be ABERTA after trimming. A refusal shows its message here, so
    // callers just stop and add no second one.
    if (situacao.isEmpty() || situacao == kAberta)
        return true;
    info(QStringLiteral("Não pode ser alterada, Motivo -> Situação da Cotação ") + situacao);
    return false;
}

void TForm_CotacaoDeFrete::ligaRegras()
{
    // The rules are hung once, from the constructor. Those on datasets are set directly, while
    // those on fields wait for afterOpen, when the fields can be looked up. pesquisa reopens the
    // quotation and runs afterOpen again, where plain assignment replaces the handlers instead of
    // stacking them.
    ClientDataSet *c = ClientDataSet_Cotacao;
    ClientDataSet *it = ClientDataSet_CotacaoItem;
    ClientDataSet *cub = ClientDataSet_CotacaoCubagem;

    c->afterOpen = [this](ClientDataSet &ds) {
        // Keys the server numbers when a new quotation, item or measurement is stored.
        ds.fieldByName(QStringLiteral("Controle"))->setRequired(false);
        // findField returns null for a column that is absent, so one list of key names can serve
        // both details without each having to carry all four.
        for (ClientDataSet *d : {ClientDataSet_CotacaoItem, ClientDataSet_CotacaoCubagem})
            for (const char *k : {"FilialLancamento", "Controle", "Sequencia", "Ordem"})
                if (Field *f = d->findField(QLatin1String(k)))
                    f->setRequired(false);
        for (const char *k : {"Peso", "ValorDaNota"})
            if (Field *f = ClientDataSet_CotacaoItem->findField(QLatin1String(k)))
                f->setDisplayFormat(QStringLiteral("###,##0.00"));
        for (const auto &[k, rotulo] : kCamposDoFrete)
            if (Field *f = ClientDataSet_CotacaoItem->findField(QLatin1String(k));
                f && (f->dataType() == data::FieldType::Float || f->dataType() == data::FieldType::Currency
                      || f->dataType() == data::FieldType::Decimal))
                f->setDisplayFormat(QStringLiteral("###,##0.00"));
        // An empty invoice number is accepted; text with something other than digits is refused
        // before it reaches the record. The abort is silent because the message has just been
        // shown.
        ClientDataSet_CotacaoItem->fieldByName(QStringLiteral("NotaFiscal"))->onValidate = [](Field &f) {
            const QString t = f.asString().trimmed();
            if (!t.isEmpty() && !soDigitos(t)) {
                info(QStringLiteral("Favor Utilizar somente Números para este Campo..."));
                data::abortOperation();
            }
        };
        // Pads to eight places, so "123" becomes "00000123", while eight or more digits stay as
        // typed. The length test also ends the recursion when setValue brings the handler back
        // here, because the padded text is no longer shorter than eight.
        ClientDataSet_CotacaoItem->fieldByName(QStringLiteral("NotaFiscal"))->onChange = [](Field &f) {
            const QString t = f.asString().trimmed();
            if (!t.isEmpty() && t.size() < 8)
                f.setValue(shell::IncrementaComZeros(t, 0, 8));
        };
        // The state and city are written one after the other, so the codes may be looked up for a
        // pair that does not match yet. They settle when the second value is written, which makes
        // it necessary for all four fields to trigger the look-up.
        for (const char *k : {"UfColeta", "CidadeColeta", "UfEntrega", "CidadeEntrega"})
            ClientDataSet_CotacaoItem->fieldByName(QLatin1String(k))->onChange = [this](Field &) { lugaresDoItem(); };
        // Volume and cubed weight derive from each other, so writing one would set off the handler
        // of the other. m_cubando marks that a conversion is under way; without it the value just
        // typed could come back altered by the conversion in the opposite direction.
        ClientDataSet_CotacaoItem->fieldByName(QStringLiteral("MetragemCubica"))->onChange = [this](Field &f) {
            if (m_cubando)
                return;
            m_cubando = true;
            set(ClientDataSet_CotacaoItem, "PesoCubado", pesoCubadoDe(n(ClientDataSet_CotacaoItem, "Razao"), f.asFloat()));
            m_cubando = false;
        };
        // The way back from cubed weight to volume needs a ratio above zero. With no ratio the
        // typed weight stands and the volume is left as it was.
        ClientDataSet_CotacaoItem->fieldByName(QStringLiteral("PesoCubado"))->onChange = [this](Field &f) {
            if (m_cubando || n(ClientDataSet_CotacaoItem, "Razao") <= 0)
                return;
            m_cubando = true;
            set(ClientDataSet_CotacaoItem, "MetragemCubica", metragemDoPesoCubado(n(ClientDataSet_CotacaoItem, "Razao"), f.asFloat()));
            m_cubando = false;
        };
        for (const char *k : {"Altura", "Largura", "Comprimento", "Quantidade"})
            ClientDataSet_CotacaoCubagem->fieldByName(QLatin1String(k))->onChange = [this](Field &) {
                // Works on the measurement row alone, using the Razao of the item that is current
                // at that moment. The item itself does not change while the dimensions are being
                // typed: it receives the sum when the row is posted, through cubagemNoItem.
                ClientDataSet *m = ClientDataSet_CotacaoCubagem;
                const double m3 = metragemDaMedida(n(m, "Largura"), n(m, "Altura"), n(m, "Comprimento"),
                                                   m->fieldByName(QStringLiteral("Quantidade"))->asInteger());
                set(m, "MetragemCubica", m3);
                set(m, "PesoCubado", pesoCubadoDe(n(ClientDataSet_CotacaoItem, "Razao"), m3));
            };
        // Another origin or destination branch moves the current item's pickup or delivery place.
        for (const char *k : {"FilialOrigem", "FilialDestino"})
            ClientDataSet_Cotacao->fieldByName(QLatin1String(k))->onChange = [this, origem = QByteArray(k) == "FilialOrigem"](Field &f) {
                // Just the current item moves, and just while its own state is ABERTA; other items
                // keep their places. A new FilialOrigem rewrites UfColeta and CidadeColeta, a new
                // FilialDestino the delivery pair. On a quotation without items, as when novo
                // fills in the branches, there is nothing to do.
                ClientDataSet *item = ClientDataSet_CotacaoItem;
                if (!item->active() || item->isEmpty() || s(item, "Situacao").trimmed() != kAberta)
                    return;
                const QString uf = texto(QStringLiteral("Select Uf From Filial where Filial=:P0"), f.asString());
                const QString cidade = texto(QStringLiteral("Select Cidade From Filial where Filial=:P0"), f.asString());
                if (!item->isEditing())
                    item->edit();
                set(item, origem ? "UfColeta" : "UfEntrega", uf);
                set(item, origem ? "CidadeColeta" : "CidadeEntrega", cidade);
                // Posted at once so that the change does not leave the item in edit state behind
                // the user, who is working in the quotation's fields.
                item->post();
            };
        Label_Cliente->setText(s(ClientDataSet_Cotacao, "RazaoSocial"));
        totais();
        totaisDaCubagem();
        preencheEmails();
    };
    // Moving to another quotation refreshes what is not bound to a field: the client label, both
    // total lines and the addresses. While the quotation is being edited the address list is left
    // alone, so that one typed by hand is not cleared.
    connect(c, &ClientDataSet::scrolled, this, [this] {
        Label_Cliente->setText(s(ClientDataSet_Cotacao, "RazaoSocial"));
        totais();
        totaisDaCubagem();
        // Another quotation never goes to the addresses of the one shown before.
        if (!ClientDataSet_Cotacao->isEditing())
            preencheEmails();
    });
    // The gate applies to edits started by code too, such as the total written in confirmar or the
    // client written in escolheCliente. The abort surfaces as SilentAbort, and callers that catch
    // it stop without a further message.
    c->beforeEdit = [this](ClientDataSet &) {
        if (!aberta("cotacao"))
            data::abortOperation();
    };
    it->beforeEdit = [this](ClientDataSet &) {
        if (!aberta("item"))
            data::abortOperation();
    };
    // A new item has no state of its own to check yet, so here the quotation decides, whereas
    // editing an existing item asks the item.
    it->beforeInsert = [this](ClientDataSet &) {
        if (!aberta("cotacao"))
            data::abortOperation();
    };
    // Razao is written first because the handlers of MetragemCubica and PesoCubado read it when
    // the zeros below are stored. The places start as those of the quotation's origin and
    // destination branches and can be changed in the grid afterwards.
    it->onNewRecord = [this](ClientDataSet &ds) {
        set(&ds, "Razao", 300);
        set(&ds, "CifFob", QStringLiteral("CIF"));
        set(&ds, "MeioDeTransporte", QStringLiteral("RODOVIARIO"));
        set(&ds, "Situacao", kAberta);
        for (const char *k : {"Valumes", "Peso", "PesoCubado", "ValorDaNota", "MetragemCubica", "FreteTotal"})
            set(&ds, k, 0);
        const QString origem = s(ClientDataSet_Cotacao, "FilialOrigem"), destino = s(ClientDataSet_Cotacao, "FilialDestino");
        set(&ds, "UfColeta", texto(QStringLiteral("Select Uf From Filial where Filial=:P0"), origem));
        set(&ds, "CidadeColeta", texto(QStringLiteral("Select Cidade From Filial where Filial=:P0"), origem));
        set(&ds, "UfEntrega", texto(QStringLiteral("Select Uf From Filial where Filial=:P0"), destino));
        set(&ds, "CidadeEntrega", texto(QStringLiteral("Select Cidade From Filial where Filial=:P0"), destino));
        lugaresDoItem();
    };
    it->afterPost = [this](ClientDataSet &) { totais(); };
    // Ties the measurement to the invoice of the item that is current when the row is created.
    // Changing the item's invoice number later does not rewrite the rows already there.
    cub->onNewRecord = [this](ClientDataSet &ds) { set(&ds, "NotaFiscal", s(ClientDataSet_CotacaoItem, "NotaFiscal")); };
    // The measurements belong to the quotation: a closed one keeps them as they are.
    cub->beforeEdit = cub->beforeInsert = [this](ClientDataSet &) {
        if (!aberta("cotacao"))
            data::abortOperation();
    };
    // Noted before the post, because by the time afterPost runs the dataset has left the insert
    // state and a new row can no longer be told from an edited one.
    cub->beforePost = [this](ClientDataSet &ds) { m_medidaNova = ds.state() == data::DataSetState::Insert; };
    cub->afterPost = [this](ClientDataSet &ds) {
        // The quick entry always leaves a new row open: when nothing was measured in it,
        // whatever stores the quotation drops it instead of keeping a measurement of zeros.
        if (m_medidaNova && medidaVazia(ds)) {
            // The flag keeps beforeDelete from asking about a row the user never filled in.
            // Leaving before cubagemNoItem is harmless to the sum, as the row added zero. An
            // existing measurement edited down to zeros is not dropped, since m_medidaNova is
            // false for it.
            m_descartando = true;
            ds.remove();
            m_descartando = false;
            return;
        }
        cubagemNoItem();
    };
    // Declining raises the silent abort, which excluiMedida turns into a false result with the row
    // still in place.
    cub->beforeDelete = [this](ClientDataSet &) {
        if (!m_descartando && !cv::ui::askYesNo(QStringLiteral("Deseja Excluir este item de Cubagem?")))
            data::abortOperation();
    };
    // Several signals for one label, since the totals change by reloading, by editing a row and by
    // adding or removing one. totaisDaCubagem sums from scratch, so running it more than once for
    // the same change does no harm beyond the time spent.
    connect(cub, &ClientDataSet::dataSetChanged, this, [this] { totaisDaCubagem(); });
    connect(cub, &ClientDataSet::scrolled, this, [this] { totaisDaCubagem(); });
    connect(cub, &ClientDataSet::recordChanged, this, [this] { totaisDaCubagem(); });
    connect(cub, &ClientDataSet::rowsInserted, this, [this] { totaisDaCubagem(); });
    connect(cub, &ClientDataSet::rowsRemoved, this, [this] { totaisDaCubagem(); });
}

void TForm_CotacaoDeFrete::totaisDaCubagem()
{
    // The rows are read with valueAt, by position, without moving the cursor. Walking them with
    // first and next would disturb the row being edited and emit scrolled, which is connected to
    // this very method. With the dataset closed the label shows zeros.
    ClientDataSet *m = ClientDataSet_CotacaoCubagem;
    double volumes = 0, m3 = 0, cubado = 0;
    if (m->active()) {
        auto v = [m](int r, const char *k) { return m->valueAt(r, m->fieldByName(QLatin1String(k))).toDouble(); };
        for (int r = 0; r < m->recordCount(); ++r) {
            volumes += v(r, "Quantidade");
            m3 += v(r, "MetragemCubica");
            cubado += v(r, "PesoCubado");
        }
    }
    Label_TotaisCubagem->setText(QStringLiteral("Volumes %1   M3 %2   Peso Cubado %3")
                                     .arg(volumes)
                                     .arg(cv::text::formatFloat(u"##0.000", m3), cv::text::formatFloat(u"###,##0.000", cubado)));
}

void TForm_CotacaoDeFrete::saiDaMedida(QObject *campo, Qt::FocusReason motivo)
{
    // Runs after the focus has moved, called from eventFilter. How the field was left decides what
    // happens: a mouse click elsewhere does nothing, and neither does a focus change made by code,
    // so the setFocus calls below do not bring the method back into action.
    ClientDataSet *m = ClientDataSet_CotacaoCubagem;
    if (!m->active() || ClientDataSet_CotacaoItem->isEmpty())
        return;
    try {
        if (campo == m_quantidade && motivo == Qt::TabFocusReason) {
            // With no row and none being entered, there is nothing to follow on from, and tabbing
            // through an idle page must not create a measurement.
            if (m->isEmpty() && !m->isEditing())
                return;
            m->append();   // stores the row left, which carries the sums into the item
            m_altura->setFocus(Qt::OtherFocusReason);
        } else if (campo == m_altura && (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason)
                   && m->fieldByName(QStringLiteral("Altura"))->asString().trimmed().isEmpty()) {
            // Dropping the open row here, instead of posting it, ends the entry without leaving a
            // trace. The test above is on empty text: a typed 0 is not empty, and the entry goes
            // on to the next field.
            m->cancel();
            PageControl->setCurrentIndex(1);
            if (auto *obs = findChild<QWidget *>(QStringLiteral("DBEdit_Obs1")))
                obs->setFocus(Qt::OtherFocusReason);
        }
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &e) {
        cv::ui::showMessage(e.message());
    }
}

void TForm_CotacaoDeFrete::cubagemNoItem()
{
    // The item carries the sum of its measurements.
    ClientDataSet &ds = *ClientDataSet_CotacaoCubagem;
    // Summed afresh from the rows, so edited and deleted measurements need no separate correction:
    // 0.120 and 0.250 give 0.370, and after the second is deleted 0.120. The rounding to three
    // places removes binary noise and matches the decimals shown in the grids.
    double soma = 0;
    for (int r = 0; r < ds.recordCount(); ++r)
        soma += ds.valueAt(r, ds.fieldByName(QStringLiteral("MetragemCubica"))).toDouble();
    soma = cv::text::roundHalfEven(soma, 3);
    ClientDataSet *item = ClientDataSet_CotacaoItem;
    if (item->isEmpty())
        return;
    // Starting the edit passes through the item's beforeEdit, so a closed item refuses the sum and
    // the silent abort reaches the caller.
    if (!item->isEditing())
        item->edit();
    // Both values are written here as a pair taken from the same sum, so the handlers that derive
    // one from the other must stay out of it. Posting then refreshes the item totals through
    // afterPost.
    m_cubando = true;
    set(item, "MetragemCubica", soma);
    set(item, "PesoCubado", pesoCubadoDe(n(item, "Razao"), soma));
    m_cubando = false;
    item->post();
}

bool TForm_CotacaoDeFrete::excluiMedida()
{
    ClientDataSet *m = ClientDataSet_CotacaoCubagem;
    // False means that the measurement is still there or that storing the quotation failed. The
    // state check comes before the question, so a closed quotation is refused without asking for
    // confirmation first.
    if (!m->active() || (m->isEmpty() && !m->isEditing()) || !aberta("cotacao"))
        return false;
    try {
        if (m->state() == data::DataSetState::Insert) {
            m->cancel();   // a row never stored needs no question
            return true;
        }
        // beforeDelete asks the question inside this call. Once the row is gone the sum has to be
        // carried into the item before confirmar, or the quotation would be stored with the volume
        // of the deleted measurement.
        m->remove();
    } catch (const data::SilentAbort &) {
        return false;
    }
    cubagemNoItem();
    return confirmar();
}

void TForm_CotacaoDeFrete::preencheEmails()
{
    // The current quotation's client's quotation contacts, the first one chosen.
    ComboBox_Email->clear();
    // An empty document covers three cases at once: the dataset closed, no quotation found, and a
    // quotation whose client is not chosen yet. The list was cleared beforehand, so in each of
    // them no address of another client remains.
    const QString cnpj = ClientDataSet_Cotacao->active() && !ClientDataSet_Cotacao->isEmpty()
                             ? s(ClientDataSet_Cotacao, "CnpjDoCliente").trimmed()
                             : QString();
    if (cnpj.isEmpty())
        return;
    // A local dataset, so the look-up leaves the screen's own datasets and their cursors alone. It
    // asks the server again on each call and does not rely on an earlier answer.
    ClientDataSet q;
    q.setRemoteServer(m_comercial);
    q.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    q.setCommandText(QStringLiteral("Select Contato from ClienteContato where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato"));
    q.setParam(QStringLiteral("Cnpj"), cnpj);
    q.setParam(QStringLiteral("TipoDeContato"), QStringLiteral("E-MAIL COTAÇÃO"));
    q.open();
    for (q.first(); !q.eof(); q.next())
        ComboBox_Email->addItem(q.field(0)->asString().trimmed());
    if (ComboBox_Email->count() > 0)
        ComboBox_Email->setCurrentIndex(0);
}

bool TForm_CotacaoDeFrete::eventFilter(QObject *o, QEvent *e)
{
    if (o == ComboBox_Email && e->type() == QEvent::FocusIn) {
        preencheEmails();
    } else if ((o == m_altura || o == m_quantidade) && e->type() == QEvent::FocusOut) {
        // Run once the field has stored what was typed.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
        // The filter sees FocusOut before the field does, so acting at once would use the old
        // value. A zero timer waits for the event to be handled. The reason is copied because the
        // event is gone by then, and giving this as context cancels the call if the screen is
        // destroyed meanwhile.
        QTimer::singleShot(0, this, [this, o, motivo] { saiDaMedida(o, motivo); });
    } else if (o == DBGrid_Cubagem && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Ctrl+Delete is consumed here, whether or not a row was deleted, so the grid does not act
        // on it too. Delete alone passes through to the grid.
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            excluiMedida();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

QString TForm_CotacaoDeFrete::texto(const QString &sql, const QString &p0, const QString &p1)
{
    // Answers with the first column of the first row, trimmed, or with empty text when nothing is
    // found, so callers cannot tell a missing row from a blank value. A null p1 marks a query with
    // one parameter, while an empty but non-null one is passed on. Each call opens a query on the
    // server.
    ClientDataSet q;
    q.setRemoteServer(m_comercial);
    q.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    q.setCommandText(sql);
    if (q.findParam(QStringLiteral("P0")))
        q.setParam(QStringLiteral("P0"), p0);
    if (!p1.isNull() && q.findParam(QStringLiteral("P1")))
        q.setParam(QStringLiteral("P1"), p1);
    q.open();
    return q.isEmpty() ? QString() : q.field(0)->asString().trimmed();
}

void TForm_CotacaoDeFrete::lugaresDoItem()
{
    // The item must be in edit or insert state, as the codes are written and not posted. The query
    // starts from the pickup city: if that is not found there is no row and both codes become
    // empty, while an unknown delivery city leaves just Entrega empty.
    ClientDataSet *it = ClientDataSet_CotacaoItem;
    ClientDataSet q;
    q.setRemoteServer(m_comercial);
    q.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    q.setCommandText(QStringLiteral("Select Col.CodigoDaCidade as Coleta, Ent.CodigoDaCidade as Entrega From Cidade Col Left Join "
                                    "Cidade Ent on (Ent.Uf=:P0 and Ent.Cidade=:P1) where (Col.Uf=:P2 and Col.Cidade=:P3) "));
    // The numbering follows the order in the SQL text, where the join comes before the filter: P0
    // and P1 are the delivery place, P2 and P3 the pickup.
    q.setParam(QStringLiteral("P0"), s(it, "UfEntrega"));
    q.setParam(QStringLiteral("P1"), s(it, "CidadeEntrega"));
    q.setParam(QStringLiteral("P2"), s(it, "UfColeta"));
    q.setParam(QStringLiteral("P3"), s(it, "CidadeColeta"));
    q.open();
    set(it, "Coleta", q.isEmpty() ? QString() : s(&q, "Coleta"));
    set(it, "Entrega", q.isEmpty() ? QString() : s(&q, "Entrega"));
}

void TForm_CotacaoDeFrete::totais()
{
    ClientDataSet *it = ClientDataSet_CotacaoItem;
    if (!it->active()) {
        Label_Totais->clear();
        return;
    }
    double volumes = 0, frete = 0, peso = 0, cubado = 0, valor = 0, m3 = 0;
    // Reading by row number keeps the current item where it is. F12 and the measurements work on
    // the current item, and this method also runs from the quotation's scrolled signal.
    auto v = [it](int r, const char *k) { return it->valueAt(r, it->fieldByName(QLatin1String(k))).toDouble(); };
    for (int r = 0; r < it->recordCount(); ++r) {
        volumes += v(r, "Valumes");
        frete += v(r, "FreteTotal");
        peso += v(r, "Peso");
        cubado += v(r, "PesoCubado");
        valor += v(r, "ValorDaNota");
        m3 += v(r, "MetragemCubica");
    }
    Label_Totais->setText(QStringLiteral("Volumes %1   Peso %2   Peso Cubado %3   M3 %4   Valor %5   Frete %6")
                              .arg(volumes)
                              .arg(cv::text::formatFloat(u"###,##0.000", peso), cv::text::formatFloat(u"###,##0.000", cubado),
                                   cv::text::formatFloat(u"##0.000", m3), cv::text::formatFloat(u"###,##0.00", valor),
                                   cv::text::formatFloat(u"###,##0.00", frete)));
}

void TForm_CotacaoDeFrete::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A widget receives a show event again each time it is hidden and shown. The flag makes the
    // opening happen once, so coming back to the screen does not replace the search result with an
    // empty set. It is set before abre, so a failure there is not retried on the next show.
    if (!m_aberta) {
        m_aberta = true;
        abre();
    }
}

void TForm_CotacaoDeFrete::abre()
{
    // A failure of this call is shown and the screen still opens, because what follows does not
    // use its result.
    try {
        m_licenca->appServer().call(QStringLiteral("BaixarCotacao"));
    } catch (const data::RemoteError &erro) {
        cv::ui::showMessage(erro.message());
    }
    const shell::TConfig &cfg = shell::Config();
    Edit_Filial->setText(cfg.Filial);
    ComboBox_Pesquisa->setCurrentIndex(0);
    m_filiais->open();
    // Read once per screen and handed to each calculation by calculaCom. A change made to the
    // tables while the screen is open is picked up when it is opened again.
    m_tabelaNaoCadastrado = texto(QStringLiteral("Select Tabela From TABELADEFRETE where ClienteNaoCadastrado=:P0"), QStringLiteral("SIM"));
    // The account's address only: its password never travels to a list.
    const QString conta = texto(QStringLiteral("Select EmailDeEnvio From TipoDeInformacao where TipoDeInformacao='COTACAO' and Filial=:P0"),
                                cfg.Filial);
    Label_Email->setText(conta.isEmpty() ? QStringLiteral("NÃO EXISTE UM E-MAIL DE ENVIO DE COTAÇÃO CONFIGURADO NA SUA FILIAL")
                                         : QStringLiteral("email utilizado para envio de Contações ") + conta);
    // The condition is false for every row, so the query brings the columns and no quotation. That
    // is enough for afterOpen to hang the field rules and for novo to append without a search
    // first.
    ClientDataSet_Cotacao->setCommandText(QLatin1String(kConsultaDeCotacao) + QStringLiteral(" where 1=0"));
    ClientDataSet_Cotacao->open();
}

bool TForm_CotacaoDeFrete::pesquisa()
{
    ClientDataSet *c = ClientDataSet_Cotacao;
    const QString base = QLatin1String(kConsultaDeCotacao);
    const shell::TConfig &cfg = shell::Config();
    QString vazio;
    // Each case sets the query, its parameters and the text to show when nothing is found.
    // Parameters are set after setCommandText, as their names belong to the new text.
    switch (ComboBox_Pesquisa->currentIndex()) {
    case 0:
        c->setCommandText(base + QStringLiteral(" where C.FilialLancamento=:FilialLancamento and C.Situacao=:Situacao "));
        c->setParam(QStringLiteral("FilialLancamento"), cfg.Filial);
        c->setParam(QStringLiteral("Situacao"), kAberta);
        vazio = QStringLiteral("Não há Registros em Aberto...!");
        break;
    case 1:
        c->setCommandText(base + QStringLiteral(" where C.FilialLancamento=:FilialLancamento and (C.Data>=:Inicio and C.Data<=:Fim) "
                                                "Order By C.Data, Cli.RazaoSocial"));
        c->setParam(QStringLiteral("FilialLancamento"), cfg.Filial);
        // Both ends of the period are inclusive. The fields start with today's date in both, which
        // asks for the quotations of today.
        c->setParam(QStringLiteral("Inicio"), shell::inicioDoDia(DateEdit_Inicio->date()));
        c->setParam(QStringLiteral("Fim"), shell::fimDoDia(DateEdit_Fim->date()));
        vazio = QStringLiteral("Não há Registros para o Período Informado...!");
        break;
    default:
        if (!Edit_Cotacao->text().trimmed().isEmpty() && !soDigitos(Edit_Cotacao->text())) {
            info(QStringLiteral("Digite Apenas Números para o Número de Cotação...!"));
            return false;
        }
        c->setCommandText(base + QStringLiteral(" where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle "
                                                "Order By C.Data, Cli.RazaoSocial"));
        c->setParam(QStringLiteral("FilialLancamento"), Edit_Filial->text().trimmed());
        c->setParam(QStringLiteral("Controle"), shell::IncrementaComZeros(Edit_Cotacao->text().trimmed(), 0, 12));
        vazio = QStringLiteral("Cotação de Frete não Cadastrada...!");
        break;
    }
    // False has two causes, and active() tells them apart: an open dataset without rows is a
    // search that found nothing and gets the message prepared above, while a closed one means that
    // the query did not open, and "not found" would be misleading.
    const bool achou = shell::AbreComEspera(*c, QStringLiteral("Aguarde! Pesquisando Cotações"));
    if (!achou && c->active())
        info(vazio);
    return achou;
}

void TForm_CotacaoDeFrete::novo()
{
    const shell::TConfig &cfg = shell::Config();
    PageControl->setCurrentIndex(1);
    ClientDataSet *c = ClientDataSet_Cotacao;
    // The quotation stays in insert state through this method. Its post comes later, from
    // novoItem, from confirmar or from moving to another record, and cancelar can still undo it.
    c->append();
    for (const char *k : {"FilialLancamento", "FilialDestino", "FilialOrigem"})
        set(c, k, cfg.Filial);
    // Controle stays empty: the server numbers the quotation when it is stored.
    set(c, "Usuario", cfg.Login);
    // The workstation's date is the fallback for when the server cannot be asked, so a failed call
    // does not stop the new quotation. The time is cut to midnight below, so Data holds a day and
    // not a moment.
    QDate hoje = QDate::currentDate();
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const data::RemoteError &) {
    }
    set(c, "Data", QDateTime(hoje, QTime(0, 0)));
    set(c, "Situacao", kAberta);
    set(c, "FreteTotal", 0);
    consultaDeCliente();
}

void TForm_CotacaoDeFrete::consultaDeCliente()
{
    ClientDataSet *c = ClientDataSet_Cotacao;
    // Coming from novo the quotation is already in insert state and skips the test. From the
    // button on a stored quotation it has to be ABERTA, and the edit is started before the client
    // search appears.
    if (!c->isEditing()) {
        if (c->isEmpty())
            return;
        const QString situacao = s(c, "Situacao").trimmed();
        if (situacao != kAberta) {
            info(QStringLiteral("Coleta não esta mais disponível para alteração, status atual da coleta ") + situacao);
            return;
        }
        c->edit();
    }
    // consultaCliente, when set, stands in for the search dialog. cadastraCliente below and
    // escolheTabelaGeral in calcularGeral work the same way, which lets a caller run these paths
    // without the dialogs.
    QString cnpj = consultaCliente ? consultaCliente()
                                   : shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes"));
    // No client chosen leads to the offer to register one. Declining leaves the quotation in edit
    // state with its client as it was.
    if (cnpj.trimmed().isEmpty()) {
        if (!cv::ui::askYesNo(QStringLiteral("Cadastrar o Cliente agora ?")))
            return;
        QInputDialog pergunta(this);
        pergunta.setWindowTitle(QStringLiteral("CNPJ ou CPF do Cloiente"));
        pergunta.setLabelText(QStringLiteral("Documento"));
        if (ui::runModal(pergunta) != QDialog::Accepted)
            return;
        const QString doc = pergunta.textValue();
        const QString digitos = shell::SoNumeros(doc);
        QString formatado;
        // Eleven digits are written as a CPF, so 12345678901 becomes 123.456.789-01. Other lengths
        // take the CNPJ shape, so 12345678000190 becomes 12.345.678/0001-90. The punctuation is
        // part of the key: the query below compares Cnpj with the formatted text, and bare digits
        // would not match.
        if (digitos.size() == 11)
            formatado = digitos.left(3) + u'.' + digitos.mid(3, 3) + u'.' + digitos.mid(6, 3) + u'-' + digitos.mid(9, 2);
        else {
            const QString d = digitos.left(14);
            formatado = d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
        }
        // The shape alone proves nothing, as the CNPJ branch also punctuates an entry that is too
        // short. This check decides whether the document goes any further.
        if (!shell::ValidaCnpjCpf(formatado)) {
            info(QStringLiteral("Atenção! CNPJ ou CPF Inválido..."));
            return;
        }
        // The registration is opened just for a document the client table does not have. One that
        // is already registered is taken straight into the quotation.
        if (texto(QStringLiteral("Select Cnpj From Cliente where Cnpj=:P0"), formatado).isEmpty()) {
            if (cadastraCliente)
                cadastraCliente(formatado);
            else
                registers::CadastraClienteDaColeta(QStringLiteral("Inclusão"), formatado, QStringLiteral("TELEFONE DE COMERCIAL"),
                                                   QStringLiteral("Inclusão de Cliente"), QStringLiteral("CNPJ"));
        }
        cnpj = formatado;
    }
    escolheCliente(cnpj);
}

void TForm_CotacaoDeFrete::escolheCliente(const QString &cnpj)
{
    ClientDataSet *c = ClientDataSet_Cotacao;
    // Lets the method be called on a stored quotation as well as from consultaDeCliente, which has
    // already started the edit. On a closed quotation beforeEdit aborts here, before the client is
    // touched.
    if (!c->isEditing())
        c->edit();
    set(c, "CnpjDoCliente", cnpj);
    const QString razao = texto(QStringLiteral("Select RazaoSocial From Cliente where Cnpj=:P0"), cnpj);
    set(c, "RazaoSocial", razao);
    // The label is not bound to a field and would show the previous client until the next scroll.
    // The e-mail list reads CnpjDoCliente from the quotation, so it can be refilled only after the
    // new document has been written above.
    Label_Cliente->setText(razao);
    preencheEmails();
    if (QWidget *w = findChild<QWidget *>(QStringLiteral("DBEdit_PessoaCliente")))
        w->setFocus();
}

void TForm_CotacaoDeFrete::navega(void (ClientDataSet::*passo)())
{
    // What is typed in the field that has the focus goes with the quotation being left.
    ui::commitDataControls(this);
    // Leaving a record posts what is pending in it, so the move can be refused by a rule or fail
    // on a required field. A silent abort has already given its message; other dataset errors are
    // shown here instead of escaping from a button click.
    try {
        (ClientDataSet_Cotacao->*passo)();
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &e) {
        cv::ui::showMessage(e.message());
    }
}

void TForm_CotacaoDeFrete::novoItem()
{
    // The buttons take no focus: the field being typed in is stored before the quotation posts.
    ui::commitDataControls(this);
    ClientDataSet *c = ClientDataSet_Cotacao;
    // With neither a stored quotation nor one being entered there is nothing to hang an item on,
    // so the button does nothing.
    if (c->isEmpty() && !c->isEditing())
        return;
    if (c->state() == data::DataSetState::Insert)
        c->post();   // the items hang on a posted quotation
    ClientDataSet_CotacaoItem->append();
}

bool TForm_CotacaoDeFrete::confirmar()
{
    ClientDataSet *c = ClientDataSet_Cotacao;
    try {
        ui::commitDataControls(this);
        // The order runs from the inside out. Posting a measurement writes its sum into the item
        // and posts it, so the measurement goes first; the item is settled next, and only then can
        // the freight be added up and the quotation posted. The other way round the total and the
        // stored item could miss the last change.
        ClientDataSet_CotacaoCubagem->checkBrowseMode();
        ClientDataSet_CotacaoItem->checkBrowseMode();
        if (c->isEmpty() && !c->isEditing())
            return false;
        // Items of 100.00 and 50.50 give 150.50. If the quotation already holds that, no edit is
        // opened, and confirming a closed but unchanged quotation does not run into beforeEdit's
        // refusal. The small tolerance keeps binary noise in the sum from counting as a
        // difference.
        double total = 0;
        ClientDataSet *it = ClientDataSet_CotacaoItem;
        for (int r = 0; r < it->recordCount(); ++r)
            total += it->valueAt(r, it->fieldByName(QStringLiteral("FreteTotal"))).toDouble();
        // The stored total is the items' sum, and the screen shows what was stored.
        if (!c->isEditing() && std::abs(n(c, "FreteTotal") - total) > 0.000001)
            c->edit();
        if (c->isEditing()) {
            set(c, "FreteTotal", cv::text::roundMoney(total));
            c->post();
        }
        // Zero allows no errors, and a result above zero is the number of records refused. With
        // nothing changed there is nothing to send and the answer is still true, which calcular
        // and informarFrete rely on to carry on with a quotation stored earlier.
        if (c->changeCount() > 0 && c->applyUpdates(0) > 0)
            return false;
        return true;
    } catch (const data::SilentAbort &) {
        return false;
    } catch (const data::RemoteError &e) {
        cv::ui::showMessage(e.message());
        return false;
    } catch (const data::DataSetError &e) {
        cv::ui::showMessage(e.message());
        return false;
    }
}

void TForm_CotacaoDeFrete::cancelar()
{
    // Details first, so that a row still being edited is dropped and not posted when its quotation
    // changes state. The final cancelUpdates goes further than the open edits: it also discards
    // rows that were posted locally and not yet sent to the server.
    ClientDataSet_CotacaoCubagem->cancel();
    ClientDataSet_CotacaoItem->cancel();
    ClientDataSet_Cotacao->cancel();
    ClientDataSet_Cotacao->cancelUpdates();
}

void TForm_CotacaoDeFrete::deletar()
{
    ClientDataSet *c = ClientDataSet_Cotacao;
    if (c->isEmpty())
        return;
    if (!cv::ui::askYesNo(QStringLiteral("Deseja realmente excluir esta Cotação?")))
        return;
    try {
        // Unlike an edit, which waits for confirmar, the removal is sent to the server at once. A
        // refusal from the server is shown as a message.
        c->remove();
        c->applyUpdates(0);
    } catch (const data::RemoteError &e) {
        cv::ui::showMessage(e.message());
    }
}

// tabela has two meanings, and escolhida tells which: false when it is the client's document, as
// calcular passes it, true when it is a general table the user picked. False comes back when there
// is no item, the tables cannot be reached or the calculation gives no freight, and the item is
// then left as it was.
bool TForm_CotacaoDeFrete::calculaCom(const QString &tabela, bool escolhida)
{
    ClientDataSet *c = ClientDataSet_Cotacao;
    ClientDataSet *it = ClientDataSet_CotacaoItem;
    if (it->isEmpty())
        return false;
    const shell::TConfig &cfg = shell::Config();
    PedidoDeCalculo p;
    p.Tabela = tabela;
    p.TabelaEscolhida = escolhida;
    p.FilialOrigem = s(c, "FilialOrigem");
    p.FilialDestino = s(c, "FilialDestino");
    p.CnpjDoCliente = s(c, "CnpjDoCliente");
    p.ClassificacaoFiscal = s(c, "ClassificacaoFiscal");
    // The classification stored with the quotation wins, and the client's registration is asked
    // just when that one is blank. informarFrete applies the same rule, so both routes start from
    // the same classification.
    if (p.ClassificacaoFiscal.trimmed().isEmpty())
        p.ClassificacaoFiscal = texto(QStringLiteral("Select ClassificacaoFiscal From Cliente where Cnpj=:P0"), p.CnpjDoCliente);
    p.NotaFiscalServico = texto(QStringLiteral("Select NotaFiscalServico From Filial where Filial=:P0"), cfg.Filial);
    // These codes were stored by lugaresDoItem when the places were written. The region and branch
    // look-ups below go by code and not by city name, so they depend on that step having run.
    const QString entrega = s(it, "Entrega"), coleta = s(it, "Coleta");
    p.RegiaoDaFilialDestino = texto(QStringLiteral("Select Regiao From CIDADEATENDIDAPELAFILIAL where Filial=:P0 and CodigoDaCidade=:P1"),
                                    p.FilialDestino, entrega);
    // The client's own region for the delivery city comes first, then the one kept under GENERICO.
    // If neither exists the region stays empty and is passed on that way.
    p.RegiaoDoCliente = texto(QStringLiteral("Select CodigoDaRegiao From RegioesNomeCidade where Cliente=:P0 and CodigoDaCidade=:P1"),
                              p.CnpjDoCliente, entrega);
    if (p.RegiaoDoCliente.isEmpty())
        p.RegiaoDoCliente = texto(QStringLiteral("Select CodigoDaRegiao From RegioesNomeCidade where Cliente=:P0 and CodigoDaCidade=:P1"),
                                  QStringLiteral("GENERICO"), entrega);
    // The branch that serves the pickup city, or the configured branch when no branch lists that
    // city, so the request goes out with a collection branch either way.
    p.FilialDaColeta = texto(QStringLiteral("Select Filial From CidadeAtendidaPelaFilial where CodigoDaCidade=:P0 "), coleta);
    if (p.FilialDaColeta.isEmpty())
        p.FilialDaColeta = cfg.Filial;
    p.TabelaNaoCadastrado = m_tabelaNaoCadastrado;
    p.item.UfColeta = s(it, "UfColeta");
    p.item.CidadeColeta = s(it, "CidadeColeta");
    p.item.UfEntrega = s(it, "UfEntrega");
    p.item.CidadeEntrega = s(it, "CidadeEntrega");
    p.item.CifFob = s(it, "CifFob");
    p.item.Volumes = n(it, "Valumes");
    p.item.Peso = n(it, "Peso");
    p.item.ValorDaNota = n(it, "ValorDaNota");
    p.item.MetragemCubica = n(it, "MetragemCubica");

    // Three sources in order: a reader set from outside, a reader of this screen's own over
    // m_operacional, and the shared one. The own reader is created on first use and kept for later
    // calculations. Only the shared one is fetched inside the try, as reaching it can fail with a
    // remote error.
    LeitorDeTabelaDeFrete *leitor = m_leitor;
    if (!leitor && m_operacional) {
        if (!m_leitorProprio)
            m_leitorProprio = std::make_unique<LeitorRemoto>(*m_operacional);
        leitor = m_leitorProprio.get();
    }
    try {
        if (!leitor)
            leitor = &leitorOperacional();
    } catch (const data::RemoteError &e) {
        cv::ui::showMessage(e.message());
        return false;
    }
    NotaDaCotacao nota(p.CnpjDoCliente);
    // Several fitting routes are offered in the chooser, over this screen's operational server.
    EscolhaPelaTela escolha(m_operacional);
    // Both contexts hold pointers to locals of this method. That works because the calculation
    // ends before they go out of scope; neither may be kept for later use.
    ContextoDaRota rota{leitor, &escolha, &nota, nullptr};
    ContextoDoFrete contexto{leitor, &nota, nullptr};
    TFrete frete;
    if (!calculaFreteDoItem(p, rota, contexto, frete))
        return false;
    if (!it->isEditing())
        it->edit();
    // ChaveDaTarifa is cut by fixed positions: 20 characters for Tabela, 3 for Vigencia, 5 for
    // Rota and 5 for Tarifa, 33 in all. A shorter name is filled up with blanks inside its slot
    // and trimmed here. With a key that ends early, mid returns empty text for the remaining
    // parts.
    gravaFrete(it, frete);
    set(it, "Tabela", frete.ChaveDaTarifa.mid(0, 20).trimmed());
    set(it, "Vigencia", frete.ChaveDaTarifa.mid(20, 3).trimmed());
    set(it, "Rota", frete.ChaveDaTarifa.mid(23, 5).trimmed());
    set(it, "Tarifa", frete.ChaveDaTarifa.mid(28, 5).trimmed());
    // Posted locally and not sent. The item totals refresh through afterPost, while the
    // quotation's own FreteTotal follows at the next confirmar.
    it->post();
    return true;
}

bool TForm_CotacaoDeFrete::calcular()
{
    if (ClientDataSet_CotacaoItem->isEmpty() || !aberta("item"))
        return false;
    const QString controle = s(ClientDataSet_CotacaoItem, "Sequencia");
    // Storing the quotation can reload the items and move the cursor, so the row is noted by
    // position and taken up again afterwards. Without this the freight could be written into
    // another item. If fewer rows come back than before, the cursor stays where it is.
    const int linha = ClientDataSet_CotacaoItem->recNo();
    if (!confirmar())
        return false;
    if (ClientDataSet_CotacaoItem->recordCount() >= linha)
        ClientDataSet_CotacaoItem->setRecNo(linha);
    shell::MostraProcessa(QStringLiteral("Aguarde! Calulando o Frete"));
    // The client's document goes in as the table, with false to say that it was not picked by the
    // user.
    const bool ok = calculaCom(s(ClientDataSet_Cotacao, "CnpjDoCliente"), false);
    shell::FechaProcessa();
    return ok;
}

bool TForm_CotacaoDeFrete::calcularGeral()
{
    if (ClientDataSet_CotacaoItem->isEmpty() || !aberta("item"))
        return false;
    // Posts what is pending but sends nothing to the server, unlike calcular, so there is no need
    // to find the row again. The item goes before the quotation, as in confirmar.
    ui::commitDataControls(this);
    ClientDataSet_CotacaoItem->checkBrowseMode();
    ClientDataSet_Cotacao->checkBrowseMode();
    const QString tabela = escolheTabelaGeral ? escolheTabelaGeral() : EscolheTabelaGeral(true, m_comercial);
    // An empty answer means that no table was picked, and the item keeps the freight it had.
    if (tabela.trimmed().isEmpty())
        return false;
    return calculaCom(tabela, true);
}

bool TForm_CotacaoDeFrete::informarFrete()
{
    ClientDataSet *it = ClientDataSet_CotacaoItem;
    if (it->isEmpty() || !aberta("item"))
        return false;
    // Same reason as in calcular: confirmar may move the cursor, and the result belongs to the
    // item the user was on.
    const int linha = it->recNo();
    if (!confirmar())
        return false;
    if (it->recordCount() >= linha)
        it->setRecNo(linha);
    // Weight, invoice value and cubed weight are summed over all the items of the quotation, while
    // the places and the current freight come from one item, which also receives the result. Two
    // items of 100 and 50 in Peso give a base of 150.
    BaseDoFreteInformado base;
    for (int r = 0; r < it->recordCount(); ++r) {
        base.peso += it->valueAt(r, it->fieldByName(QStringLiteral("Peso"))).toDouble();
        base.totalDaNota += it->valueAt(r, it->fieldByName(QStringLiteral("ValorDaNota"))).toDouble();
        base.pesoCubado += it->valueAt(r, it->fieldByName(QStringLiteral("PesoCubado"))).toDouble();
    }
    EntradaInformaFrete e;
    e.UfDe = s(it, "UfColeta");
    e.CidadeDe = s(it, "CidadeColeta");
    e.UfAte = s(it, "UfEntrega");
    // The delivery city decides between ICMS and ISS, as in the calculation.
    e.CidadeAte = s(it, "CidadeEntrega");
    QString classificacao = s(ClientDataSet_Cotacao, "ClassificacaoFiscal");
    if (classificacao.trimmed().isEmpty())
        classificacao = texto(QStringLiteral("Select ClassificacaoFiscal From Cliente where Cnpj=:P0"), s(ClientDataSet_Cotacao, "CnpjDoCliente"));
    // The first character of the operation code is dropped and the next three are kept, so a code
    // such as 5353 would be passed on as 353.
    e.Cfop = codigoDeOperacao(e.UfDe, e.UfAte, classificacao).mid(1, 3);
    e.NotaFiscalServico = texto(QStringLiteral("Select NotaFiscalServico From Filial where Filial=:P0"), shell::Config().Filial);
    e.CifFob = s(it, "CifFob");
    // The pickup state stands for the sender and the delivery state for the recipient, since the
    // item records places and has no sender or recipient of its own.
    e.UfRemetente = e.UfDe;
    e.UfDestinatario = e.UfAte;
    e.CnpjResponsavelPeloFrete = s(ClientDataSet_Cotacao, "CnpjDoCliente");
    e.atual = freteDoItem(it);
    TFrete f;
    LeitorDeTabelaDeFrete *leitor = m_leitor;
    // Shares the reader with calculaCom: whichever method runs first creates it, and both use the
    // same one from then on. With neither a given reader nor an operational connection, null is
    // passed on.
    if (!leitor && m_operacional) {
        if (!m_leitorProprio)
            m_leitorProprio = std::make_unique<LeitorRemoto>(*m_operacional);
        leitor = m_leitorProprio.get();
    }
    // A false result leaves before the item is put into edit state, so its earlier freight and
    // table name stay untouched.
    if (!InformaFreteCotacao(e, base, f, leitor))
        return false;
    it->edit();
    gravaFrete(it, f);
    set(it, "Tabela", QStringLiteral("FRETE INFORMADO"));
    it->post();
    return true;
}

void TForm_CotacaoDeFrete::cubagem()
{
    if (ClientDataSet_CotacaoItem->isEmpty() || !aberta("item"))
        return;
    PageControl->setCurrentIndex(2);
    // The append opens the first row of the quick entry and fills in the invoice number through
    // onNewRecord. From here saiDaMedida takes over, adding rows until Altura is left empty.
    ClientDataSet_CotacaoCubagem->append();
    m_altura->setFocus(Qt::OtherFocusReason);
}

void TForm_CotacaoDeFrete::imprimir()
{
    // The button's state doubles as the rule for printing, so a call that does not come from the
    // button is held to it too. The letter is asked for by branch and number and not from the rows
    // on screen, which is why pending edits must be stored first.
    if (ClientDataSet_Cotacao->isEmpty() || !BitBtn_Imprimir->isEnabled())
        return;
    ImprimeCotacao(true, s(ClientDataSet_Cotacao, "FilialLancamento"), s(ClientDataSet_Cotacao, "Controle"), m_licenca);
}

void TForm_CotacaoDeFrete::keyPressEvent(QKeyEvent *e)
{
    // Keys arrive here when the focused control has not used them itself. The F keys call the same
    // methods as the buttons, so the checks belong in those methods and not in this switch.
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F5: novo(); return;
    case Qt::Key_F6: confirmar(); return;
    case Qt::Key_F7: cancelar(); return;
    case Qt::Key_F8: deletar(); return;
    case Qt::Key_F10: navega(&ClientDataSet::prior); return;
    case Qt::Key_F11: navega(&ClientDataSet::next); return;
    case Qt::Key_F12: calcular(); return;
    case Qt::Key_F1:
        // help stays on this screen: left to the main window F1 would start the remote assistance
        if (auto *ajuda = findChild<QPushButton *>(QStringLiteral("BitBtn_Ajuda")))
            ajuda->click();
        return;
    case Qt::Key_K:
        // K without Ctrl falls out of the switch and goes on to the base class like any other key.
        // The catch is wide because an error in taking the screen capture should end in a message
        // and not leave the event handler.
        if (ctrl) {
            try {
                shell::CapturaTela(this);
            } catch (const std::exception &erro) {
                cv::ui::showMessage(QString::fromUtf8(erro.what()));
            }
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

} // namespace cv::freight
