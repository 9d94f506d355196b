/*
 * Runs the modal client search of the pickup screens and hands back the chosen client's Cnpj.
 * PesquisaClienteDaColeta fills in the dialog's options, calls Ativa and enters the modal loop.
 * Pesquisa opens the client dataset and then hangs the contact and pickup address datasets on it
 * as nested fields, so an address edit reaches the server through the client dataset. Leaving an
 * address field drives the CEP look-up and the save, by way of eventFilter. Nearly every dataset
 * signal ends in ajustaBotoes, which keeps OK disabled until a client is loaded and nothing is
 * being edited.
 */
#include "pickups/ConsultaClienteColeta.h"

#include "pickups/ClienteColeta.h"
#include "pickups/ClienteColetaRegras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/ClienteRegras.h"
#include "registers/Comum.h"
#include "registers/FormularioDeCampos.h"
#include "shell/ConsultaComum.h"
#include "shell/ConsultaRua.h"
#include "shell/Diversos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::pickups {

using data::ClientDataSet;
using data::Param;

namespace {

QString campoDaConsulta(const ClientDataSet *ds, const char *campo)
{
    return ds->fieldByName(QString::fromLatin1(campo))->asString();
}

// Writes into the current record, so callers start the edit first with editaColeta or check
// isEditing; the onNewRecord handler writes into the record just being created.
void poeNaConsulta(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QString::fromLatin1(campo))->setValue(v); }

// The object name is what the constructor and Ativa later use to find the button again.
// Auto-default is switched off because in a QDialog the Enter key would otherwise click a button
// while the user is still typing in a field.
QPushButton *botaoDaConsulta(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

} // namespace

QString PesquisaClienteDaColeta(const QString &Campo, const QString &Texto, const QString &Titulo, const QString &EditaEnderecoDeColeta,
                                const QString &AguardaPesquisa)
{
    remote::ConnectionBroker *coleta = BrokerDosClientesDaColeta();
    // Without a pickup broker no dialog is shown, and the caller gets the same empty text as from
    // a cancelled search.
    if (!coleta)
        return {};
    TForm_ConsultaClienteColeta d(coleta, BrokerGeralDosClientesDaColeta());
    d.Campo = Campo;
    d.Texto = Texto;
    d.EditaEnderecoDeColeta = EditaEnderecoDeColeta;
    d.AguardaPesquisa = AguardaPesquisa;
    d.setWindowTitle(Titulo.trimmed().isEmpty() ? QStringLiteral("Consulta de Clientes") : Titulo);
    // Ativa reads the four options set above, so it has to come after them. With AguardaPesquisa
    // "NAO" the search already runs here, before the modal loop starts.
    d.Ativa();
    ui::runModal(d);
    // Filled in by BitBtn_OkClick alone, so closing with Escape or Cancelar returns an empty text.
    return d.resultado;
}

TForm_ConsultaClienteColeta::TForm_ConsultaClienteColeta(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, QWidget *parent)
    : QDialog(parent), m_licenca(licenca)
{
    setObjectName(QStringLiteral("Form_ConsultaClienteColeta"));
    setWindowTitle(QStringLiteral("Consulta de Clientes"));
    ClientDataSet_Cliente = new ClientDataSet(this);
    ClientDataSet_Cliente->setObjectName(QStringLiteral("ClientDataSet_Cliente"));
    // The client dataset is the one tied to the server. The contact and address datasets get no
    // server or provider, since Pesquisa feeds them from fields of the client record.
    ClientDataSet_Cliente->setRemoteServer(coleta);
    ClientDataSet_Cliente->setProviderName(QStringLiteral("DataSetProvider_ClienteCol"));
    ClientDataSet_Contato = new ClientDataSet(this);
    ClientDataSet_Contato->setObjectName(QStringLiteral("ClientDataSet_Contato"));
    ClientDataSet_Endereco = new ClientDataSet(this);
    ClientDataSet_Endereco->setObjectName(QStringLiteral("ClientDataSet_Endereco"));
    // A client without a pickup address gets a new row through editaColeta; this gives that row
    // its client's Cnpj, which none of the address controls supplies.
    ClientDataSet_Endereco->onNewRecord = [this](ClientDataSet &c) {
        poeNaConsulta(&c, "Cnpj", campoDaConsulta(ClientDataSet_Cliente, "Cnpj"));
    };
    // Classification code to description, read once and copied into the scrolled handler below, so
    // moving between clients needs no further query.
    QHash<QString, QString> descricoes;
    try {
        for (const auto &r : registers::consulta(licenca, QStringLiteral("Select * From CLASSIFICACAOFISCAL")).rows)
            descricoes.insert(r.value(0).toString().trimmed(), r.value(1).toString().trimmed());
    } catch (const data::RemoteError &) {
        // without the list the classification is shown by its code
    }

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    for (auto [nome, texto] : {std::pair{"BitBtn_Gravar", "&Gravar F6 "}, {"BitBtn_Cancelar", "&Cancelar F7 "}, {"BitBtn_Anterior", "F9"},
                               {"BitBtn_Proximo", "F10"}, {"BitBtn_Ajuda", "Ajuda"}})
        barra->addWidget(botaoDaConsulta(this, nome, QString::fromUtf8(texto)));
    barra->addStretch();
    raiz->addLayout(barra);

    PageControl_Cliente = new QTabWidget(this);
    PageControl_Cliente->setObjectName(QStringLiteral("PageControl_Cliente"));
    raiz->addWidget(PageControl_Cliente);
    auto *paginaCliente = new QWidget;
    paginaCliente->setObjectName(QStringLiteral("TabSheet_Cliente"));
    PageControl_Cliente->addTab(paginaCliente, QStringLiteral("    &Cliente      "));
    auto *cad = new QVBoxLayout(paginaCliente);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Consultar por:")));
    ComboBox_Pesquisar = new QComboBox;
    ComboBox_Pesquisar->setObjectName(QStringLiteral("ComboBox_Pesquisar"));
    // The order of the items matters: Pesquisa casts the combo's index straight to
    // CampoDePesquisa, and Ativa does the reverse.
    ComboBox_Pesquisar->addItems({QStringLiteral("CNPJ"), QStringLiteral("FANTASIA"), QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("SIGLA"),
                                  QStringLiteral("TELEFONE")});
    linha->addWidget(ComboBox_Pesquisar);
    MaskEdit_Pesquisar = new ui::MaskEdit;
    MaskEdit_Pesquisar->setObjectName(QStringLiteral("MaskEdit_Pesquisar"));
    MaskEdit_Pesquisar->setUpperCase(true);
    MaskEdit_Pesquisar->setMinimumWidth(260);
    linha->addWidget(MaskEdit_Pesquisar, 1);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    Button_Pesquisar->setAutoDefault(false);
    linha->addWidget(Button_Pesquisar);
    CheckBox_Incremental = new QCheckBox(QStringLiteral("Pesquisa Incremental"));
    CheckBox_Incremental->setObjectName(QStringLiteral("CheckBox_Incremental"));
    linha->addWidget(CheckBox_Incremental);
    cad->addLayout(linha);

    auto *dados = new QWidget;
    cad->addWidget(dados);
    registers::FormularioDeCampos f(dados, ClientDataSet_Cliente, 2, nullptr);
    for (auto [campo, rotulo] : {std::pair{"Cnpj", "CNPJ/CPF"}, {"Inscricao", "Inscrição"}, {"Fantasia", "Fantasia"},
                                 {"RazaoSocial", "Razão Social"}, {"TipoDeEndereco", "Tipo"}, {"Endereco", "Endereço"}, {"Numero", "Num."},
                                 {"Bairro", "Bairro"}, {"Cidade", "Cidade"}, {"Uf", "UF"}, {"Cep", "CEP"}})
        f.texto(QString::fromLatin1(campo), QString::fromUtf8(rotulo));
    // Bound to the contact dataset, not to the client like its neighbours, so it shows the current
    // row of the contacts grid on the second page.
    auto *contato = new ui::DBEdit(dados);
    contato->setObjectName(QStringLiteral("DBEdit_Contato"));
    contato->setDataField(ClientDataSet_Contato, QStringLiteral("Contato"));
    f.poe(QStringLiteral("Contato"), contato);
    Label_Classificacao = new QLabel(dados);
    Label_Classificacao->setObjectName(QStringLiteral("Label_Classificacao"));
    f.poe(QStringLiteral("Clas. Fiscal"), Label_Classificacao);
    Label_Encontrados = new QLabel;
    Label_Encontrados->setObjectName(QStringLiteral("Label_Encontrados"));
    cad->addWidget(Label_Encontrados);

    auto *grupo = new QGroupBox(QStringLiteral("Endereço de Coleta"));
    grupo->setObjectName(QStringLiteral("GroupBox_EnderecoDeColeta"));
    cad->addWidget(grupo);
    registers::FormularioDeCampos c(grupo, ClientDataSet_Endereco, 2, nullptr);
    for (auto [campo, rotulo] : {std::pair{"TipoDeEndereco", "Tipo"}, {"Endereco", "Endereço"}, {"Numero", "Num."}, {"Bairro", "Bairro"},
                                 {"Cidade", "Cidade"}, {"Uf", "UF"}, {"Cep", "CEP"}, {"ColetaComplemento", "Referëncia"}}) {
        auto *e = c.texto(QString::fromLatin1(campo), QString::fromUtf8(rotulo));
        // Client and address forms share field names, so the address edits get names of their own:
        // "Cep" becomes DBEdit_ColetaCep and "ColetaComplemento" becomes
        // DBEdit_ColetaColetaComplemento. eventFilter and the focus calls look for exactly these
        // names.
        e->setObjectName(QStringLiteral("DBEdit_Coleta") + QString::fromLatin1(campo));
        e->installEventFilter(this);
        if (QLatin1String(campo) == QLatin1String("Cep"))
            e->setMaxLength(8);
    }
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(botaoDaConsulta(grupo, "BitBtn_ConsultaEndereco", QStringLiteral("Consulta de Endereço")));
    auto *mesmo = botaoDaConsulta(grupo, "BitBtn_Mesmo", QStringLiteral("Mesmo"));
    mesmo->setToolTip(QStringLiteral("Click aqui para Colocar o Endereço de Coleta igual ao do Cliente"));
    botoes->addWidget(mesmo);
    botoes->addStretch();
    // Placed on the first free grid row, below the fields, and stretched over all columns.
    c.grade()->addLayout(botoes, c.grade()->rowCount(), 0, 1, -1);

    auto *paginaContatos = new QWidget;
    paginaContatos->setObjectName(QStringLiteral("TabSheet_Contatos"));
    PageControl_Cliente->addTab(paginaContatos, QStringLiteral("   Con&tatos   "));
    auto *con = new QVBoxLayout(paginaContatos);
    con->addWidget(shell::CriaGradeConsulta(paginaContatos, ClientDataSet_Contato,
                                            {{QStringLiteral("TipoDeContato"), QStringLiteral("Tipo de contato"), 170, {}},
                                             {QStringLiteral("Contato"), QStringLiteral("Contato"), 220, {}},
                                             {QStringLiteral("Nome"), QStringLiteral("Nome"), 200, {}},
                                             {QStringLiteral("Data"), QStringLiteral("Data"), 90, {}}},
                                            QStringLiteral("DBGrid_Contatos")));

    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    BitBtn_Ok = botaoDaConsulta(this, "BitBtn_Ok", QStringLiteral("OK"));
    BitBtn_Fechar = botaoDaConsulta(this, "BitBtn_Fechar", QStringLiteral("Cancelar"));
    rodape->addWidget(BitBtn_Ok);
    rodape->addWidget(BitBtn_Fechar);
    raiz->addLayout(rodape);

    connect(ComboBox_Pesquisar, &QComboBox::currentIndexChanged, this, [this] { ComboBox_PesquisarChange(); });
    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisa(); });
    // Enter or leaving the search text just moves the focus to the button; the search itself waits
    // for the button's click.
    connect(MaskEdit_Pesquisar, &QLineEdit::editingFinished, this, [this] { Button_Pesquisar->setFocus(); });
    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] { BitBtn_OkClick(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    // Links a button by its object name. The button must already exist under that very name,
    // otherwise findChild gives null and the click stays unconnected.
    const auto liga = [this](const char *n, auto slot) {
        connect(findChild<QPushButton *>(QString::fromLatin1(n)), &QPushButton::clicked, this, slot);
    };
    liga("BitBtn_Gravar", [this] { BitBtn_GravarClick(); });
    liga("BitBtn_Cancelar", [this] {
        ClientDataSet_Endereco->cancel();
        ajustaBotoes();
    });
    liga("BitBtn_Anterior", [this] { ClientDataSet_Cliente->prior(); });
    liga("BitBtn_Proximo", [this] { ClientDataSet_Cliente->next(); });
    liga("BitBtn_ConsultaEndereco", [this] { BitBtn_ConsultaEnderecoClick(); });
    liga("BitBtn_Mesmo", [this] { BitBtn_MesmoClick(); });
    // Shows code and description together: code 3 described as ABC gives "3 - ABC", while a code
    // missing from the list gives just "3". The client check comes first because the signal can
    // also arrive with no record to read.
    connect(ClientDataSet_Cliente, &ClientDataSet::scrolled, this, [this, descricoes] {
        const QString codigo = temCliente() ? campoDaConsulta(ClientDataSet_Cliente, "ClassificacaoFiscal").trimmed() : QString();
        const QString d = descricoes.value(codigo);
        Label_Classificacao->setText(d.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + d);
    });
    // after the controls, which take their read-only state from the field each time they refresh
    for (ClientDataSet *ds : {ClientDataSet_Cliente, ClientDataSet_Contato, ClientDataSet_Endereco}) {
        for (auto sinal : {&ClientDataSet::stateChanged, &ClientDataSet::scrolled, &ClientDataSet::dataSetChanged})
            connect(ds, sinal, this, [this] { ajustaBotoes(); });
        connect(ds, &ClientDataSet::recordChanged, this, [this] { ajustaBotoes(); });
    }

    // The look-up reports no result of its own here, so it counts as cancelled when both CEP and
    // street come back blank; either one is enough to accept it.
    consultaRua = [](QString &tipo, QString &r, QString &bairro, QString &cidade, QString &uf, QString &cep) {
        shell::TForm_ConsultaRua::SelecionaLogradouro(tipo, r, bairro, cidade, uf, cep);
        return !cep.trimmed().isEmpty() || !r.trimmed().isEmpty();
    };
    // The combo took its first item before its signal was connected, so the matching mask has to
    // be set by hand.
    ComboBox_PesquisarChange();
    ajustaBotoes();
    resize(760, 560);
}

// Exactly "SIM" allows editing; an empty text or "sim" leaves the address read-only.
bool TForm_ConsultaClienteColeta::enderecoEditavel() const { return EditaEnderecoDeColeta == u"SIM"; }

bool TForm_ConsultaClienteColeta::temCliente() const { return ClientDataSet_Cliente->active() && !ClientDataSet_Cliente->isEmpty(); }

// Brings the controls in line with the datasets and may be called at any time. Every DBEdit
// outside the pickup address is locked, and those of the address too unless editing was asked for.
void TForm_ConsultaClienteColeta::ajustaBotoes()
{
    const bool editavel = enderecoEditavel();
    for (auto *e : findChildren<ui::DBEdit *>())
        e->setReadOnly(e->dataSet() != ClientDataSet_Endereco || !editavel);
    // OK stays off during an edit, so the dialog can't be accepted with a pickup address that is
    // typed but not yet saved or cancelled.
    BitBtn_Ok->setEnabled(temCliente() && !ClientDataSet_Cliente->isEditing() && !ClientDataSet_Endereco->isEditing());
}

// Applies the caller's options to the built dialog. The search field is chosen before the text is
// set, and the text before the optional search, as each step relies on the one before.
void TForm_ConsultaClienteColeta::Ativa()
{
    const bool editavel = enderecoEditavel();
    ajustaBotoes();
    findChild<QPushButton *>(QStringLiteral("BitBtn_ConsultaEndereco"))->setVisible(editavel);
    findChild<QPushButton *>(QStringLiteral("BitBtn_Mesmo"))->setVisible(editavel);
    PageControl_Cliente->setCurrentIndex(0);
    CampoDePesquisa campo;
    if (campoDePesquisa(Campo, campo)) {
        // Setting a combo to the index it already has emits no signal, so the mask is then set
        // directly. A fresh dialog stands at index 0, CNPJ: asking for CNPJ takes this branch, and
        // another field goes through the signal.
        if (ComboBox_Pesquisar->currentIndex() == int(campo))
            ComboBox_PesquisarChange();
        else
            ComboBox_Pesquisar->setCurrentIndex(int(campo));
    }
    // After the field choice, because ComboBox_PesquisarChange empties the entry.
    MaskEdit_Pesquisar->setValue(Texto);
    if (AguardaPesquisa == u"NAO")
        Pesquisa();
    BitBtn_Ok->setFocus();
}

// Sets the CNPJ mask or none and clears the entry. Pesquisa also calls it after a failed search,
// which brings back the CNPJ mask if a CPF had replaced it.
void TForm_ConsultaClienteColeta::ComboBox_PesquisarChange()
{
    MaskEdit_Pesquisar->setEditMask(ComboBox_Pesquisar->currentIndex() == int(CampoDePesquisa::Cnpj) ? QString::fromLatin1(registers::MascaraCnpj)
                                                                                                     : QString());
    MaskEdit_Pesquisar->setValue(QString());
}

// Validates the text, builds the query and reloads all three datasets. When the entry is refused
// it returns before touching them, so the clients found earlier stay on screen.
void TForm_ConsultaClienteColeta::Pesquisa()
{
    QString texto = MaskEdit_Pesquisar->value();
    const auto campo = CampoDePesquisa(ComboBox_Pesquisar->currentIndex());
    if (campo == CampoDePesquisa::Cnpj && shell::MascaraCnpjVazia(texto))
        return;
    if (campo != CampoDePesquisa::Cnpj && !shell::ValidaTextoDePesquisa(texto)) {
        MaskEdit_Pesquisar->setFocus();
        return;
    }
    if (campo == CampoDePesquisa::Cnpj) {
        // A CPF may be typed under the CNPJ mask. A result that differs from the text means it was
        // one; the entry then changes to the CPF mask and the search goes on with the CPF. An
        // unchanged text is searched as a CNPJ.
        const QString cpf = shell::CpfDoTextoDoCnpj(texto);
        if (cpf != texto) {
            MaskEdit_Pesquisar->setEditMask(QString::fromLatin1(registers::MascaraCpf));
            MaskEdit_Pesquisar->setValue(cpf);
            texto = cpf;
        }
    }
    texto = texto.trimmed();
    // Tested again because trimming or the CPF conversion may have left nothing to search for.
    if (texto.isEmpty() || shell::MascaraCnpjVazia(texto))
        return;
    const PesquisaDeCliente p = pesquisaDeCliente(campo, texto, CheckBox_Incremental->isChecked());
    // The nested datasets are detached before their parent closes, and linked again further down
    // once a client has been found. After a failed search they stay detached.
    ClientDataSet_Contato->setDataSetField(nullptr, {});
    ClientDataSet_Endereco->setDataSetField(nullptr, {});
    ClientDataSet_Cliente->close();
    // The parameters of the last search go first; a search by another field may use different
    // names.
    ClientDataSet_Cliente->params().clear();
    ClientDataSet_Cliente->setCommandText(p.sql);
    for (const Param &par : p.params)
        ClientDataSet_Cliente->setParam(par.name, par.value);
    if (!shell::AbreComEspera(*ClientDataSet_Cliente, QString())) {
        Label_Encontrados->clear();
        // False covers two cases. An active dataset was opened but holds no client, which is told
        // to the user; an inactive one did not open, and "not found" would be untrue.
        if (ClientDataSet_Cliente->active())
            ui::showMessage(QStringLiteral("Cliente não Encontrado"));
        ComboBox_PesquisarChange();
        MaskEdit_Pesquisar->setFocus();
        ajustaBotoes();
        return;
    }
    ClientDataSet_Contato->setDataSetField(ClientDataSet_Cliente, QStringLiteral("SQLDataSet_ClienteColContato"));
    ClientDataSet_Endereco->setDataSetField(ClientDataSet_Cliente, QStringLiteral("SQLDataSet_ClienteColEndereco"));
    // Raised by hand so that the listeners, the classification label among them, show the first
    // client now that the nested datasets are linked.
    emit ClientDataSet_Cliente->scrolled();
    Label_Encontrados->setText(QStringLiteral("Encontrado %1 Clientes").arg(ClientDataSet_Cliente->recordCount()));
    ajustaBotoes();
    BitBtn_Ok->setFocus();
}

// Makes the pickup address writable: a new row when the client has none, an edit of the existing
// row otherwise, and no change when that row is already being edited. Callers check temCliente
// first, since a new row takes its Cnpj from the client.
void TForm_ConsultaClienteColeta::editaColeta()
{
    if (ClientDataSet_Endereco->isEmpty())
        ClientDataSet_Endereco->append();
    else if (!ClientDataSet_Endereco->isEditing())
        ClientDataSet_Endereco->edit();
}

// The pickup address is sent as soon as it is complete: it stays even when the dialog is then cancelled.
void TForm_ConsultaClienteColeta::gravaColeta()
{
    try {
        // The post closes the edit locally; the client dataset then sends it, as the address has
        // no server of its own. Without the post the open edit would not be part of what is sent.
        if (ClientDataSet_Endereco->isEditing())
            ClientDataSet_Endereco->post();
        ClientDataSet_Cliente->applyUpdates(0);
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Reached after a failure too, since the errors are caught above and shown or, for
    // SilentAbort, passed over. Callers therefore get no sign of whether the save worked.
    ajustaBotoes();
}

void TForm_ConsultaClienteColeta::BitBtn_ConsultaEnderecoClick()
{
    if (!enderecoEditavel() || !temCliente())
        return;
    QString tipo, rua, bairro, cidade, uf, cep;
    // a cancelled look-up leaves the pickup address as it was
    if (!consultaRua(tipo, rua, bairro, cidade, uf, cep))
        return;
    // Editing starts after the look-up is confirmed, so a cancelled one doesn't leave an open edit
    // that would disable OK.
    editaColeta();
    poeNaConsulta(ClientDataSet_Endereco, "Cep", cep);
    poeNaConsulta(ClientDataSet_Endereco, "TipoDeEndereco", tipo);
    poeNaConsulta(ClientDataSet_Endereco, "Endereco", rua);
    poeNaConsulta(ClientDataSet_Endereco, "Bairro", bairro);
    poeNaConsulta(ClientDataSet_Endereco, "Cidade", cidade);
    poeNaConsulta(ClientDataSet_Endereco, "Uf", uf);
    // The look-up brings no house number, so the user is led to that field; leaving it with a
    // number filled in saves the address.
    if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_ColetaNumero")))
        w->setFocus();
}

// Completes the address from the CEP just typed. It acts during an edit only, so tabbing through
// an unchanged address costs no query.
void TForm_ConsultaClienteColeta::Edit_CepColetaExit()
{
    ClientDataSet *end = ClientDataSet_Endereco;
    if (!end->isEditing())
        return;
    const QString cep = campoDaConsulta(end, "Cep").trimmed();
    // The client's own CEP is not looked up: if both addresses have 01001000, the fields stay as
    // typed.
    if (cep.isEmpty() || cep == campoDaConsulta(ClientDataSet_Cliente, "Cep").trimmed())
        return;
    data::DataPacket r;
    try {
        r = registers::consulta(m_licenca, QString::fromUtf8(LogradouroPorCep), {Param{QStringLiteral("P0"), cep}});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // An unknown CEP is kept, and the rest of the address can be typed by hand.
    if (r.rows.isEmpty())
        return;
    const EnderecoDeCliente rua = enderecoDoLogradouro(r.rows.first());
    // The old number belonged to the former street. Blanking it makes Edit_NumeroColetaExit ask
    // for a new one before that exit saves the address.
    poeNaConsulta(end, "Numero", QString());
    poeNaConsulta(end, "Cep", rua.cep);
    poeNaConsulta(end, "TipoDeEndereco", rua.tipoDeEndereco);
    poeNaConsulta(end, "Endereco", rua.endereco);
    poeNaConsulta(end, "Bairro", rua.bairro);
    poeNaConsulta(end, "Cidade", rua.cidade);
    poeNaConsulta(end, "Uf", rua.uf);
    if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_ColetaNumero")))
        w->setFocus();
}

// Checks the number and saves the address when the field is left. False means the number is blank
// and the focus was sent back; true also covers having no client or nothing to save. eventFilter
// ignores the result.
bool TForm_ConsultaClienteColeta::Edit_NumeroColetaExit()
{
    if (!temCliente())
        return true;
    if (campoDaConsulta(ClientDataSet_Endereco, "Numero").trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Digite o Numero do Endereço de Coleta...!"));
        if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_ColetaNumero")))
            w->setFocus();
        return false;
    }
    if (ClientDataSet_Endereco->isEditing())
        gravaColeta();
    return true;
}

// Copies the client's address over the pickup address and saves it at once, after a confirmation.
void TForm_ConsultaClienteColeta::BitBtn_MesmoClick()
{
    if (!enderecoEditavel() || !temCliente())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja que o Endereço de Coleta seja o mesmo Endereço do Cliente?")))
        return;
    editaColeta();
    // These fields bear the same name in both datasets, so one name serves for reading and
    // writing. ColetaComplemento is left out and keeps its value.
    for (const char *c : {"Cep", "TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf"})
        poeNaConsulta(ClientDataSet_Endereco, c, campoDaConsulta(ClientDataSet_Cliente, c));
    gravaColeta();
}

void TForm_ConsultaClienteColeta::BitBtn_GravarClick()
{
    // F6 doesn't move the focus, so the text of the current field may not have reached the dataset
    // yet. Committing it first keeps the last typed field in the save.
    ui::commitDataControls(this);
    if (ClientDataSet_Endereco->isEditing())
        gravaColeta();
}

void TForm_ConsultaClienteColeta::BitBtn_OkClick()
{
    // Repeats the button's condition for calls that don't come from a click.
    if (!BitBtn_Ok->isEnabled() || !temCliente())
        return;
    // Stored before accept, which ends the modal loop, after which the caller reads it.
    resultado = campoDaConsulta(ClientDataSet_Cliente, "Cnpj").trimmed();
    accept();
}

void TForm_ConsultaClienteColeta::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    QWidget *alvo = BitBtn_Ok;
    // With an editable address, entry starts at its CEP, since that can fill in the other fields;
    // otherwise OK gets the focus, ready to confirm the client.
    if (enderecoEditavel() && PageControl_Cliente->currentIndex() == 0)
        alvo = findChild<QWidget *>(QStringLiteral("DBEdit_ColetaCep"));
    alvo->setFocus();
}

// Turns focus loss in the pickup address edits, the widgets this filter is installed on, into
// their exit actions. The event is passed on afterwards, so the edit still handles its own loss of
// focus.
bool TForm_ConsultaClienteColeta::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const QString n = watched->objectName();
        // The exit methods read the dataset, not the control, so the typed text has to be
        // committed before they run.
        if (auto *c = ui::DataControl::of(qobject_cast<QWidget *>(watched)))
            c->commit();
        // After the CEP comes the street look-up, after the number the check and save. UF and the
        // reference field send the focus to OK, unless the client dataset is inserting a record.
        if (n == u"DBEdit_ColetaCep")
            Edit_CepColetaExit();
        else if (n == u"DBEdit_ColetaNumero")
            Edit_NumeroColetaExit();
        else if ((n == u"DBEdit_ColetaUf" || n == u"DBEdit_ColetaColetaComplemento")
                 && ClientDataSet_Cliente->state() != data::DataSetState::Insert)
            BitBtn_Ok->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

// Gives the toolbar actions their keys. Handled keys return at once, which keeps them from
// QDialog; Escape rejects explicitly and leaves resultado empty.
void TForm_ConsultaClienteColeta::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_F6: BitBtn_GravarClick(); return;
    // Drops the unsaved address changes; an address already sent by gravaColeta is not undone.
    case Qt::Key_F7: ClientDataSet_Endereco->cancel(); ajustaBotoes(); return;
    case Qt::Key_F9: ClientDataSet_Cliente->prior(); return;
    case Qt::Key_F10: ClientDataSet_Cliente->next(); return;
    case Qt::Key_K:
        // When the helper doesn't take the key, it goes on to QDialog like any other.
        if (registers::capturaNoCtrlK(this, e))
            return;
        break;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

} // namespace cv::pickups
