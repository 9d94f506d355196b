/*
 * Builds the order entry screen on top of RegisterScreen: a search bar over the grid, and boxes
 * with look-up buttons for the parties and the sector on the edit page, all bound to one client
 * data set. A search picks its statement from a table, closes the data set and reopens it with new
 * parameters, and is refused while changes are pending. Look-ups and the sector check go through
 * editando(), which puts the order into edit mode before a field is written. Typed clients and
 * sectors are checked on the server when their box is left. The last function registers this
 * screen and two related ones.
 */
#include "loads/orders/DigitarRomaneioPedido.h"
#include "loads/orders/EdiKelpa.h"
#include "loads/orders/GerarConhecimento.h"

#include "loads/orders/Consultas.h"
#include "loads/orders/TelasDePedidos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaSetor.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::loads::orders {

using data::ClientDataSet;

namespace {

QString u8(const char *t) { return QString::fromUtf8(t); }
constexpr auto MascaraDeCnpj = "99.999.999/9999-99;1;_";
// What a CNPJ box holds when nothing was typed: the mask's punctuation with spaces for the digits.
// Trimming does not empty it, so saiuDoCliente() compares against this text. It must keep the 18
// positions of the mask above.
constexpr auto MascaraVazia = "  .   .   /    -  ";

struct TipoDePesquisa {
    const char *tipo, *sql;
};
// The order here is the order in the search list. A new kind needs a statement in Consultas.h,
// since the provider takes back only those, and a look at Pesquisar(), which fills P0 for all
// kinds and P1 for EMISSAO alone.
constexpr TipoDePesquisa Tipos[] = {{"PEDIDO", consulta::PedidosPorNumero},
                                    {"REMETENTE", consulta::PedidosPorRemetente},
                                    {"DESTINATARIO", consulta::PedidosPorDestinatario},
                                    {"EMISSAO", consulta::PedidosPorEmissao},
                                    {"SETOR", consulta::PedidosPorSetor}};

// A free function because its result is an argument of the base class constructor, when no member
// of the screen exists yet.
cv::ui::RegisterConfig configuracao(remote::ConnectionBroker *broker)
{
    cv::ui::RegisterConfig c;
    c.objectName = QLatin1String(consulta::TelaDigitarRomaneioPedido);
    c.caption = u8("Digitação de Romaneio/Pedido");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(u8("ClientDataSet_Pedido"));
    c.connection = broker;
    c.provider = QLatin1String(consulta::ProviderLogisticaPedido);
    // Its two parameters are not set here: the constructor fills them once the data set is at
    // hand.
    c.commandText = QLatin1String(consulta::PedidoNenhum);
    c.captions.cadastro = u8("Manutenção");
    c.captions.novo = u8("&Novo");
    c.captions.confirmar = u8("&Salvar");
    c.captions.cancelar = u8("&Cancelar");
    c.captions.deletar = u8("&Apagar");
    c.captions.anterior = u8("F10");
    c.captions.proximo = u8("F11");
    c.captions.fechar = u8("Fechar");
    // "&Apagar" marks the order without asking; "&Salvar" sends the deletion
    c.confirm = [](const QString &) { return true; };
    // A deletion therefore stays in the data set as a pending change, and Pesquisar() refuses to
    // run until it is saved or cancelled.
    c.applyAfterDelete = false;
    c.waitMessage = u8("Aguarde! Pesquisando Pedidos");
    c.columns = {{u8("Pedido"), u8("Pedido"), 100, {}},
                 {u8("SerieDoPedido"), u8("Série"), 70, {}},
                 {u8("Emissao"), u8("Emissao"), 80, u8("dd/mm/yyyy")},
                 {u8("Remetente"), u8("Remetente"), 140, {}},
                 {u8("Destinatario"), u8("Destinatario"), 140, {}},
                 {u8("ValorDaNota"), u8("Valor"), 90, u8(",#0.00")},
                 {u8("Situacao"), u8("Situação"), 150, {}}};
    // The constructor inserts its own rows at positions 3 to 6, right after the first three fields
    // here. Adding or removing a field among those three means shifting these positions.
    c.fields = {cv::ui::editField("Pedido", "Romaneio/Pedido:"),
                cv::ui::editField("SerieDoPedido", "Série:"),
                cv::ui::editField("Emissao", "Emissão:", cv::ui::EditKind::Date),
                cv::ui::editField("SetorDoCliente", "Setor do Cliente:"),
                cv::ui::editField("Situacao", "Situação:"),
                cv::ui::editField("TotalDeEntregas", "Entregas:"),
                cv::ui::editField("ValorDaNota", "Valor total:"),
                cv::ui::editField("Peso", "Peso total:"),
                cv::ui::editField("ValorDoFrete", "Frete:")};
    return c;
}

} // namespace

QStringList tiposDePesquisaDePedidos()
{
    QStringList out;
    for (const TipoDePesquisa &t : Tipos)
        out << QLatin1String(t.tipo);
    return out;
}

// Spaces around the kind are ignored but case is not: " SETOR " finds its statement and "setor"
// does not. The result is null for an unknown kind, so callers must test it before use.
const char *pesquisaDePedidos(const QString &tipo)
{
    for (const TipoDePesquisa &t : Tipos)
        if (tipo.trimmed() == QLatin1String(t.tipo))
            return t.sql;
    return nullptr;
}

bool pesquisaPorCnpj(const QString &tipo)
{
    // The kind is looked for inside one joined text. An empty text is contained in any string, so
    // it has to be ruled out first.
    return !tipo.trimmed().isEmpty() && QStringLiteral("CLIENTE/REMETENTE/DESTINATARIO").contains(tipo.trimmed());
}

// Decides by length whether the clerk typed a sector code or a sector key, and pads it with zeros
// to the stored width. "123" becomes code "000123"; "1234567" is over six characters and becomes
// key "0001234567". An empty value in the result means the text was no number, and the caller must
// not query with it.
SetorDigitado setorDigitado(const QString &texto)
{
    const QString t = texto.trimmed();
    const bool chave = t.size() > 6;
    SetorDigitado s{chave ? consulta::SetorPelaChave : consulta::SetorPeloCodigo, {}};
    try {
        s.valor = shell::IncrementaComZeros(t, 0, chave ? 10 : 6);
    } catch (const shell::ErroDeConversao &) {
        // the clerk is told the sector was not found rather than shown a conversion error
        s.valor.clear();
    }
    return s;
}

// The broker is resolved twice because the base class is built before m_broker, so the member
// cannot be handed to configuracao().
TForm_DigitarRomaneioPedido::TForm_DigitarRomaneioPedido(remote::ConnectionBroker *operacionalCadastro, QWidget *parent)
    : RegisterScreen(configuracao(shell::brokerDaTela(operacionalCadastro, u8("OperacionalCadastro"))), parent),
      m_broker(shell::brokerDaTela(operacionalCadastro, u8("OperacionalCadastro")))
{
    ClientDataSet_Pedido = dataSet();
    // These are the parameters of PedidoNenhum, the statement the screen starts with, and have to
    // be in place before the data set is opened.
    ClientDataSet_Pedido->setParam(u8("filiallancamento"), shell::Config().Filial.trimmed());
    ClientDataSet_Pedido->setParam(u8("controle"), QString());
    // Done in a hook and not once, because each search closes and reopens the data set and the
    // field settings must hold for the new result too. A field missing from the result is skipped.
    ClientDataSet_Pedido->afterOpen = [](ClientDataSet &ds) {
        // the server numbers the order and stamps its branch
        for (const char *k : {"FilialLancamento", "Controle"})
            if (data::Field *f = ds.findField(QLatin1String(k)))
                f->setRequired(false);
        for (const char *k : {"ValorDaNota", "ValorDoFrete"})
            if (data::Field *f = ds.findField(QLatin1String(k)))
                f->setDisplayFormat(u8(",#0.00"));
        if (data::Field *f = ds.findField(u8("Situacao")))
            f->setReadOnly(true);
    };
    // Both look-ups are replaceable functions. The methods that call them treat an unset function
    // like a look-up closed without a choice.
    consultaCliente = [] { return shell::ConsultaClienteBasica(u8("FANTASIA"), QString(), u8("Consulta de Clientes")); };
    selecionaSetor = [] { return shell::SelecionaSetor(); };
    // The day is read once, from the server so that workstations agree on it, with the local clock
    // as fallback. It feeds both the search period and the issue date of new orders.
    try {
        m_hoje = registers::DataDoServidor(m_broker);
    } catch (const std::exception &) {
        m_hoje = QDate::currentDate();
    }

    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    ComboBox_Pesquisa = new QComboBox(barra);
    ComboBox_Pesquisa->setObjectName(u8("ComboBox_Pesquisa"));
    // The list is editable, so the kind may be any text; Pesquisar() has to check it. NoInsert
    // keeps typed texts from joining the list.
    ComboBox_Pesquisa->setEditable(true);
    ComboBox_Pesquisa->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_Pesquisa->addItems(tiposDePesquisaDePedidos());
    MaskEdit_Pesquisa = new cv::ui::MaskEdit(barra);
    MaskEdit_Pesquisa->setObjectName(u8("MaskEdit_Pesquisa"));
    MaskEdit_Pesquisa->setUpperCase(true);
    DateEdit_Inicial = new cv::ui::DateEdit(m_hoje.addDays(-1), barra);
    DateEdit_Inicial->setObjectName(u8("DateEdit_Inicial"));
    Label_A = new QLabel(u8("a"), barra);
    DateEdit_Final = new cv::ui::DateEdit(m_hoje, barra);
    DateEdit_Final->setObjectName(u8("DateEdit_Final"));
    Button_Pesquisar = new QPushButton(u8("Pesquisar"), barra);
    Button_Pesquisar->setObjectName(u8("Button_Pesquisar"));
    h->addWidget(ComboBox_Pesquisa);
    h->addWidget(MaskEdit_Pesquisa, 1);
    h->addWidget(DateEdit_Inicial);
    h->addWidget(Label_A);
    h->addWidget(DateEdit_Final);
    h->addWidget(Button_Pesquisar);
    h->addStretch();
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_DigitarRomaneioPedido::Pesquisar);
    connect(ComboBox_Pesquisa, &QComboBox::currentTextChanged, this, &TForm_DigitarRomaneioPedido::tipoMudou);
    // The list was filled before the signal was connected, so the first kind has to be applied by
    // hand.
    tipoMudou();

    // the parties and the sector, each box with its look-up button, in the order of the page
    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
    // Creates one bound box with its button, names them after the field (Cliente gives
    // DBEdit_Cliente and SpeedButton_Cliente) and inserts the pair as a form row. Calls must go in
    // ascending position, otherwise a later insertion pushes an earlier row down.
    const auto linha = [&](int posicao, const char *nome, const char *rotulo, const QString &campo, const char *dica) {
        auto *caixa = new cv::ui::DBEdit(editPage());
        caixa->setObjectName(u8("DBEdit_") + QLatin1String(nome));
        caixa->setDataField(ClientDataSet_Pedido, campo);
        auto *botao = new QToolButton(editPage());
        botao->setObjectName(u8("SpeedButton_") + QLatin1String(nome));
        botao->setText(u8("..."));
        botao->setToolTip(u8(dica));
        auto *w = new QWidget(editPage());
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(caixa, 1);
        l->addWidget(botao);
        if (form)
            form->insertRow(posicao, u8(rotulo), w);
        return std::pair{caixa, botao};
    };
    std::tie(DBEdit_Cliente, SpeedButton_Cliente) = linha(3, "Cliente", "Cliente:", u8("Cliente"), "Clique aqui para localizar o Cliente");
    std::tie(DBEdit_Remetente, SpeedButton_Remetente) =
        linha(4, "Remetente", "Remetente:", u8("Remetente"), "Clique aqui para localizar o Cliente");
    std::tie(DBEdit_Destinatario, SpeedButton_Destinatario) =
        linha(5, "Destinatario", "Destinatário:", u8("Destinatario"), "Clique aqui para localizar o Cliente");
    std::tie(DBEdit_Setor, SpeedButton_Setor) = linha(6, "Setor", "Setor:", u8("ChaveDoSetor"), "Clique aqui para localizar o Setor");
    // Only the three parties are identified by CNPJ; the sector box has no mask, as it accepts a
    // code or a key of different lengths.
    for (cv::ui::DBEdit *caixa : {DBEdit_Cliente, DBEdit_Remetente, DBEdit_Destinatario}) {
        caixa->setEditMask(QLatin1String(MascaraDeCnpj));
        ui::onFieldExit(caixa, [this, caixa] { saiuDoCliente(caixa); });
    }
    DBEdit_Setor->setUpperCase(true);
    ui::onFieldExit(DBEdit_Setor, [this] { saiuDoSetor(); }, {SpeedButton_Setor});
    connect(SpeedButton_Cliente, &QToolButton::clicked, this, [this] { localizaCliente(DBEdit_Cliente); });
    connect(SpeedButton_Remetente, &QToolButton::clicked, this, [this] { localizaCliente(DBEdit_Remetente); });
    connect(SpeedButton_Destinatario, &QToolButton::clicked, this, [this] { localizaCliente(DBEdit_Destinatario); });
    connect(SpeedButton_Setor, &QToolButton::clicked, this, &TForm_DigitarRomaneioPedido::localizaSetor);
    setFirstEdit(control(u8("Pedido")));

    for (const auto &[botao, dica] : {std::pair{"ToolButton_Novo", "Novo pedido"}, std::pair{"ToolButton_Deletar", "Apagar pedido"},
                                      std::pair{"ToolButton_Salvar", "Salvar o pedido"}})
        if (QToolButton *b = button(QLatin1String(botao)))
            b->setToolTip(u8(dica));

    grid()->setMinimumSize(780, 360);   // the MDI window opens at the size its contents ask: the seven columns whole

    connect(this, &RegisterScreen::afterNew, this, [this] {
        ClientDataSet *ds = ClientDataSet_Pedido;
        ds->fieldByName(u8("FilialLancamento"))->setValue(shell::Config().Filial.trimmed());
        // Midnight of the day, the same form the EMISSAO search uses for its bounds.
        ds->fieldByName(u8("Emissao"))->setValue(m_hoje.startOfDay());
        ds->fieldByName(u8("Controle"))->setValue(QLatin1String(consulta::ControleDoPedidoNovo));
        // the clerk only reads the situation: the screen writes it
        data::Field *situacao = ds->fieldByName(u8("Situacao"));
        situacao->setReadOnly(false);
        situacao->setValue(QLatin1String(consulta::PedidoDigitado));
        situacao->setReadOnly(true);
    });
}

// Runs on every change of the list's text, including each letter typed by hand. It swaps the
// single search box for the two dates when the kind is exactly EMISSAO, and drops what was typed
// for the previous kind, which would make no sense under another mask.
void TForm_DigitarRomaneioPedido::tipoMudou()
{
    const QString tipo = ComboBox_Pesquisa->currentText().trimmed();
    const bool datas = tipo == QLatin1String("EMISSAO");
    MaskEdit_Pesquisa->setEditMask(pesquisaPorCnpj(tipo) ? QLatin1String(MascaraDeCnpj) : QString());
    MaskEdit_Pesquisa->clear();
    MaskEdit_Pesquisa->setVisible(!datas);
    DateEdit_Inicial->setVisible(datas);
    Label_A->setVisible(datas);
    DateEdit_Final->setVisible(datas);
}

void TForm_DigitarRomaneioPedido::Pesquisar()
{
    const QString tipo = ComboBox_Pesquisa->currentText().trimmed();
    const char *sql = pesquisaDePedidos(tipo);
    if (!sql) {
        // a kind typed by hand is no column to search by
        ui::messageBox(u8("Escolha um tipo de pesquisa da lista!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        ComboBox_Pesquisa->setFocus();
        return;
    }
    ClientDataSet *ds = ClientDataSet_Pedido;
    // Reopening would discard unsaved work. The first test covers an order still being typed, the
    // second changes already held in the data set but not yet sent, such as an order marked for
    // deletion.
    if (ds->isEditing() || ds->changeCount() > 0) {
        ui::messageBox(u8("Salve ou cancele o pedido antes de pesquisar!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    // Closed before the statement and parameters change, so that abre() opens it on the new
    // search.
    ds->close();
    ds->setCommandText(QLatin1String(sql));
    if (tipo == QLatin1String("EMISSAO")) {
        // BETWEEN includes both bounds and both are midnights: for 9 to 10 December, an order
        // stamped 10 December 00:00 is found.
        ds->setParam(u8("P0"), DateEdit_Inicial->date().startOfDay());
        ds->setParam(u8("P1"), DateEdit_Final->date().startOfDay());
    } else if (tipo == QLatin1String("SETOR")) {
        // the key as the sector register shows it, typed with or without its zeros
        const QString t = MaskEdit_Pesquisa->text().trimmed();
        // "123" becomes "0000000123". A text that is no number keeps this initial value and is
        // sent as typed.
        QString chave = t;
        try {
            chave = shell::IncrementaComZeros(t, 0, 10);
        } catch (const shell::ErroDeConversao &) {
        }
        ds->setParam(u8("P0"), chave);
    } else {
        // CNPJ kinds send the masked box's value; the others send trimmed capitals.
        ds->setParam(u8("P0"), pesquisaPorCnpj(tipo) ? MaskEdit_Pesquisa->value() : MaskEdit_Pesquisa->text().trimmed().toUpper());
    }
    abre();
    grid()->setFocus();
}

// Returns true only when fields may be written, starting the edit if necessary. An order already
// being edited or typed is accepted at once; a closed or empty data set has nothing to edit.
bool TForm_DigitarRomaneioPedido::editando()
{
    ClientDataSet *ds = ClientDataSet_Pedido;
    if (!ds->active())
        return false;
    if (ds->isEditing())
        return true;
    if (ds->isEmpty())
        return false;
    try {
        ds->edit();
    } catch (const std::exception &) {
        return false;   // an order that cannot be edited is left alone
    }
    // The edit was started from a look-up or a field check and not from the screen's buttons, so
    // their state is adjusted here.
    habilitaBotoes(false);
    return ds->isEditing();
}

// Edit mode is entered before the look-up opens, so closing it without a choice leaves the order
// in edit mode with its value unchanged.
void TForm_DigitarRomaneioPedido::localizaCliente(cv::ui::DBEdit *caixa)
{
    if (!editando())
        return;
    const QString cnpj = consultaCliente ? consultaCliente().trimmed() : QString();
    if (cnpj.isEmpty())
        return;
    caixa->commitOrReport(false);   // what was typed gives way to the chosen client
    ClientDataSet_Pedido->fieldByName(caixa->fieldName())->setValue(cnpj);
    caixa->refresh();
    // The trade name serves only as the box's tooltip; when none is found the previous client's
    // tooltip is removed.
    const data::DataPacket p =
        registers::consulta(m_broker, QLatin1String(consulta::FantasiaDoCliente), {data::Param{u8("cnpj"), cnpj}});
    caixa->setToolTip(p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString().trimmed());
}

// A blank box is accepted. An unknown CNPJ brings a message and then the look-up; if that is
// closed without a choice, the box keeps what was typed.
void TForm_DigitarRomaneioPedido::saiuDoCliente(cv::ui::DBEdit *caixa)
{
    const QString cnpj = caixa->value();
    if (cnpj == QLatin1String(MascaraVazia) || cnpj.trimmed().isEmpty())
        return;
    const data::DataPacket p = registers::consulta(m_broker, QLatin1String(consulta::ClienteCadastrado), {data::Param{u8("Cnpj"), cnpj}});
    if (!p.rows.isEmpty())
        return;
    ui::messageBox(u8("É necessário informar um cliente cadastrado!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    localizaCliente(caixa);
}

// Writes to the data set, so callers must have had true from editando() first. The field receives
// the key whatever the clerk typed, and the tooltip shows the district with the code in brackets.
void TForm_DigitarRomaneioPedido::mostraSetor(const QString &chave, const QString &bairro, const QString &codigo)
{
    ClientDataSet_Pedido->fieldByName(u8("ChaveDoSetor"))->setValue(chave);
    DBEdit_Setor->refresh();
    DBEdit_Setor->setToolTip(bairro + u8(" (") + codigo + u')');
}

void TForm_DigitarRomaneioPedido::localizaSetor()
{
    if (!editando())
        return;
    const QString escolhido = selecionaSetor ? selecionaSetor() : QString();
    if (escolhido.isEmpty())
        return;
    // The choice comes as one fixed-width text: six characters of sector code, six of city code
    // and three of type. "000123004567ABC" splits into "000123", "004567" and "ABC", and the
    // statement needs all three.
    const QString codigo = escolhido.mid(0, 6), cidade = escolhido.mid(6, 6), tipo = escolhido.mid(12, 3);
    const data::DataPacket p = registers::consulta(m_broker, QLatin1String(consulta::SetorEscolhido),
                                                   {data::Param{u8("CodigoDoSetor"), codigo}, data::Param{u8("CodigoDaCidade"), cidade},
                                                    data::Param{u8("TipoDeSetor"), tipo}});
    if (p.rows.isEmpty()) {
        ui::messageBox(u8("Setor não encontrado!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    // SetorEscolhido returns the district first and the key second, the reverse of the two
    // statements saiuDoSetor() uses.
    mostraSetor(p.rows.first().value(1).toString().trimmed(), p.rows.first().value(0).toString().trimmed(), codigo);
}

// True means the box is empty or its sector was found and written; false means not found, or an
// order that cannot be edited. The exit hook set in the constructor ignores the result.
bool TForm_DigitarRomaneioPedido::saiuDoSetor()
{
    const QString texto = DBEdit_Setor->text().trimmed();
    if (texto.isEmpty())
        return true;
    const SetorDigitado s = setorDigitado(texto);
    // A text that could not be converted skips the query and, with an empty packet, takes the same
    // path as a sector the server does not know.
    const data::DataPacket p = s.valor.isEmpty() ? data::DataPacket()
                                                 : registers::consulta(m_broker, QLatin1String(s.sql), {data::Param{u8("setor"), s.valor}});
    if (p.rows.isEmpty()) {
        ui::messageBox(u8("Setor não encontrado!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        DBEdit_Setor->setFocus();
        return false;
    }
    // Asked only after the sector was found, so a mistyped one does not start an edit.
    if (!editando())
        return false;
    // The typed text is settled first, so that it cannot overwrite the key written next. After
    // "123" is typed the box ends up showing the key of sector 000123.
    DBEdit_Setor->commitOrReport(false);
    // Compares pointers, not texts: it works because setorDigitado() hands back the very constant.
    // A sector typed by key has no code to show, as its statement returns only key and district.
    mostraSetor(p.rows.first().value(0).toString().trimmed(), p.rows.first().value(1).toString().trimmed(),
                s.sql == consulta::SetorPeloCodigo ? s.valor : QString());
    return true;
}

// Must run before any of these screens is opened by name. The factory creates a new screen on each
// call and passes no broker, leaving that to brokerDaTela().
void registraTelasDePedidos()
{
    ui::registerScreen(QStringLiteral("TForm_DigitarRomaneioPedido"), [] { return new TForm_DigitarRomaneioPedido; });
    registraTelaGerarConhecimento();
    registraTelaEdiKelpa();
}

} // namespace cv::loads::orders
