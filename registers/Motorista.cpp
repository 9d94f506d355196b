/*
 * Keeps drivers, owners and their vehicles on one screen with two main tabs, each split into a
 * search page and a record page. A search fills a query data set; choosing a row reopens the
 * matching record data set by its key, and the scroll signal of that set refreshes masks, nested
 * rows and buttons. Controls are bound to fields and registered by name in m_controles, through
 * which the other methods find them. Leaving a key field runs its check from eventFilter, and
 * Confirmar validates, stamps, posts and sends the record. The toolbar acts on the set that
 * atual() picks from the open tab, and consultation mode makes the data sets refuse changes.
 */
#include "registers/Motorista.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FichaMotorista.h"
#include "registers/FrotaComum.h"
#include "registers/PesquisasFrota.h"
#include "registers/Regras.h"
#include "registers/RegrasFrota.h"
#include "shell/Config.h"
#include "shell/ConsultaCidade2.h"
#include "shell/ConsultaComum.h"
#include "shell/Processa.h"
#include "shell/Validacao.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QMdiArea>

namespace cv::registers {

using data::ClientDataSet;
using data::DataSetState;
using data::Param;

namespace {

// The punctuation is part of the stored key, and other code here depends on its place. In a CPF
// such as 000.000.000-00 the dash is at index 11, in a CNPJ such as 00.000.000/0000-00 at index
// 15. A mask that dropped the punctuation would break those tests and the key lookups, which
// compare the whole text.
const QString kMascaraCnpj = QStringLiteral("99.999.999/9999-99;1;_");
const QString kMascaraCpf = QStringLiteral("999.999.999-99;1;_");
const QString kSemRegistro = QStringLiteral("Nenhum registro foi encontrado para esta pesquisa");

void set(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QString::fromLatin1(campo))->setValue(v); }

// Record page fields in two label/control columns.
class Formulario {
public:
    // The registro list is held by reference, so controls added by both pages end up in the same
    // m_controles. The object itself may be a local variable: the controls belong to the page, and
    // nothing refers to the builder after the page is built.
    Formulario(QWidget *pagina, ClientDataSet *ds, QList<std::pair<QString, QWidget *>> &registro)
        : m_grade(new QGridLayout(pagina)), m_pagina(pagina), m_ds(ds), m_registro(registro) {}
    // Binds a control to its field, names it, places it and registers it, in one step. W must
    // offer setDataField.
    template <class W> W *add(const char *campo, const char *rotulo, W *w, int colunas = 1)
    {
        w->setDataField(m_ds, QString::fromLatin1(campo));
        // The name is the prefix for the exact type of W plus the field name, so an edit on Cep
        // becomes DBEdit_Cep and a list on Ativo becomes DBComboBox_Ativo. eventFilter,
        // atualizaBotoes, controle and Confirmar search for these texts, so changing a field name
        // or control type here also means changing them there. A type that is not listed falls
        // back to DBEdit_.
        const QString prefixo = std::is_same_v<W, ui::DBComboBox> ? QStringLiteral("DBComboBox_")
                                : std::is_same_v<W, ui::DBDateEdit> ? QStringLiteral("DBDateEdit_")
                                : std::is_same_v<W, ui::DBLookupComboBox> ? QStringLiteral("DBLookupComboBox_")
                                                                          : QStringLiteral("DBEdit_");
        w->setObjectName(prefixo + QString::fromLatin1(campo));
        place(rotulo, w, colunas);
        m_registro.append({w->objectName(), w});
        return w;
    }
    ui::DBEdit *edit(const char *campo, const char *rotulo, const QString &mascara = {}, int colunas = 1)
    {
        auto *e = new ui::DBEdit(m_pagina);
        e->setUpperCase(true);
        if (!mascara.isEmpty())
            e->setEditMask(mascara);
        return add(campo, rotulo, e, colunas);
    }
    ui::DBComboBox *lista(const char *campo, const char *rotulo, const QStringList &itens)
    {
        auto *c = new ui::DBComboBox(m_pagina);
        c->addItems(itens);
        return add(campo, rotulo, c);
    }
    ui::DBDateEdit *data(const char *campo, const char *rotulo) { return add(campo, rotulo, new ui::DBDateEdit(m_pagina)); }
    // Places a label and its control in the next free cell and returns the label, so the caller
    // can name or hide it. A control may take one or both of the two logical columns; each logical
    // column is two grid columns, label then control.
    QLabel *place(const char *rotulo, QWidget *w, int colunas = 1)
    {
        // Starts a new row when the control does not fit. After two single controls m_coluna is 2,
        // so a control of width 2 gives 2 + 2 > 2 and goes to the next row: its label at grid
        // column 0, the control at column 1 with a span of 2 * 2 - 1 = 3. A single control in the
        // second half has its label at column 2 and itself at column 3.
        if (m_coluna + colunas > 2) {
            ++m_linha;
            m_coluna = 0;
        }
        auto *l = new QLabel(QString::fromUtf8(rotulo), m_pagina);
        l->setBuddy(w);
        m_grade->addWidget(l, m_linha, m_coluna * 2);
        m_grade->addWidget(w, m_linha, m_coluna * 2 + 1, 1, colunas * 2 - 1);
        m_coluna += colunas;
        return l;
    }
    // Gives the spare height to the row below the last one, so the fields stay together at the
    // top. It must be called after the last control, because it uses the current m_linha.
    void fim() { m_grade->setRowStretch(m_linha + 1, 1); }

private:
    QGridLayout *m_grade;
    QWidget *m_pagina;
    ClientDataSet *m_ds;
    QList<std::pair<QString, QWidget *>> &m_registro;
    int m_linha = 0, m_coluna = 0;
};

QTableView *grade(QWidget *pai, ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas, const char *nome)
{
    return shell::CriaGradeConsulta(pai, ds, colunas, QString::fromLatin1(nome));
}

// The result tells whether there are rows to show. Callers that get false still test active() to
// tell an empty answer from a query that did not open.
bool abreComEspera(ClientDataSet *ds, const char *texto)
{
    return shell::AbreComEspera(*ds, QString::fromUtf8(texto));
}

} // namespace

// Builds the screen in an order that matters: brokers, data sets, pages, signal handlers, then the
// first opening. The handlers use labels and buttons made by montaMotorista and montaVeiculo, so
// opening a data set before both pages exist would reach pointers that are not set yet.
TForm_Motorista::TForm_Motorista(BrokersDaFrota brokers, QWidget *parent) : QWidget(parent), m_b(brokers)
{
    // The brokers are settled first, since novoDataSet receives them just below and the later
    // lookups use these same members.
    m_b.operacional = conexao(m_b.operacional, Servidor::Operacional);
    m_b.operacionalCadastro = conexao(m_b.operacionalCadastro, Servidor::OperacionalCadastro);
    m_b.licenca = conexao(m_b.licenca, Servidor::Licenca);
    m_b.coleta = brokerColeta(m_b.coleta);
    setObjectName(QStringLiteral("Form_Motorista"));
    setWindowTitle(QStringLiteral("Cadastro de Motorista-Proprietário-Veículos"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The set is opened with a condition that a person with a key does not meet. It therefore
    // starts active but without a person, which is what Novo needs: it returns at once when the
    // set is not active.
    ClientDataSet_MotoristaProprietario = novoDataSet(this, "ClientDataSet_MotoristaProprietario", m_b.operacional,
                                                      "DataSetProvider_MotoristaProprietario",
                                                      QStringLiteral("Select * from MOTORISTAPROPRIETARIO where CnpjCpf is Null"));
    ClientDataSet_Veiculo = novoDataSet(this, "ClientDataSet_Veiculo", m_b.operacional, "DataSetProvider_Veiculo");
    // The two search sets get no command here; PesquisaMotorista and PesquisaVeiculo write the SQL
    // and its parameter at each search.
    ClientDataSet_ConsultaMotorista = novoDataSet(this, "ClientDataSet_ConsultaMotorista", m_b.operacional, "DataSetProvider_Geral");
    ClientDataSet_ConsultaVeiculo = novoDataSet(this, "ClientDataSet_ConsultaVeiculo", m_b.operacional, "DataSetProvider_Geral");
    ClientDataSet_VeiculoCheckList = novoDataSet(this, "ClientDataSet_VeiculoCheckList", m_b.operacionalCadastro, "DataSetProvider_VeiculoCheckList",
                                                 QStringLiteral("Select * from VeiculoCheckList where Placa=:Placa and Filial=:Filial"));
    ClientDataSet_ChkList = novoDataSet(this, "ClientDataSet_ChkList", m_b.operacionalCadastro, "DataSetProvider_ChkList",
                                        QStringLiteral("select * from checklist where filial = :Filial order by codigo "));
    ClientDataSet_VeiculoTipo = novoDataSet(this, "ClientDataSet_VeiculoTipo", m_b.operacional, "DataSetProvider_VeiculoTipo",
                                            QStringLiteral("Select * from VEICULOTIPO"));
    ClientDataSet_VeiculoMarca = novoDataSet(this, "ClientDataSet_VeiculoMarca", m_b.operacional, "DataSetProvider_VeiculoMarca",
                                             QStringLiteral("Select * from VEICULOMARCA"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar_Registro"));
    // Makes a text button, names it and connects it. The name is what atualizaBotoes uses through
    // botao(), which does not test for null there, so the names of Novo, Confirmar and Cancelar
    // must stay as they are.
    const auto acao = [&](const char *nome, const char *texto, auto slot) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(texto));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    // atual() is evaluated at the click, so the same button moves through people or vehicles
    // according to the tab then open.
    acao("ToolButton_Primeiro", "|<", [this] { atual()->first(); });
    acao("ToolButton_Anterior", "F10", [this] { atual()->prior(); });
    acao("ToolButton_Proximo", "F11", [this] { atual()->next(); });
    acao("ToolButton_Ultimo", ">|", [this] { atual()->last(); });
    acao("ToolButton_Novo", "&Novo F5", [this] { Novo(); });
    acao("ToolButton_Confirmar", "&Confirmar F6 ", [this] { Confirmar(); });
    acao("ToolButton_Cancelar", "&Cancelar F7 ", [this] { Cancelar(); });
    acao("ToolButton_Ajuda", "Ajuda", [] {});
    acao("ToolButton_Ficha", "Ficha de Motorista", [this] { FichaDeMotoristaClick(); });
    acao("ToolButton_Fechar", "&Fechar", [this] { close(); });
    raiz->addWidget(barra);

    PageControl_Principal = new QTabWidget(this);
    PageControl_Principal->setObjectName(QStringLiteral("PageControl_Principal"));
    auto *pessoa = new QWidget;
    auto *veiculo = new QWidget;
    PageControl_Principal->addTab(pessoa, QStringLiteral("Motorista-Proprietário"));
    PageControl_Principal->addTab(veiculo, QStringLiteral("Veículo"));
    raiz->addWidget(PageControl_Principal, 1);
    // The person page must be built first: both pages append to m_controles, and controle() takes
    // the first match for the person and the last one for the vehicle.
    montaMotorista(pessoa);
    montaVeiculo(veiculo);

    // The vehicle side is opened when its tab is first chosen rather than with the screen. The
    // handler is connected after the tabs are added, so the currentChanged sent by the first
    // addTab does not reach it.
    connect(PageControl_Principal, &QTabWidget::currentChanged, this, [this](int i) {
        if (i != 1)
            return;
        abreComEspera(ClientDataSet_VeiculoTipo, "");
        abreComEspera(ClientDataSet_VeiculoMarca, "");
        // Only a set that was never opened gets the empty query. A vehicle already loaded, perhaps
        // with an edit in progress, is kept when the user returns to the tab.
        if (!ClientDataSet_Veiculo->active()) {
            ClientDataSet_Veiculo->setCommandText(QStringLiteral("Select * from VEICULO where Placa is Null"));
            abreComEspera(ClientDataSet_Veiculo, "");
        }
        atualizaBotoes();
    });
    // Leaving a search sub-tab with rows loads the chosen record.
    connect(PageControl_Motorista, &QTabWidget::currentChanged, this, [this](int i) {
        // An open edit blocks the reload. Loading closes the record set, which would take the
        // unsaved changes with it; the same test guards the vehicle below.
        if (i == 1 && ClientDataSet_ConsultaMotorista->active() && !ClientDataSet_ConsultaMotorista->isEmpty()
            && !ClientDataSet_MotoristaProprietario->isEditing())
            CarregaMotorista();
    });
    connect(PageControl_Veiculo, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && ClientDataSet_ConsultaVeiculo->active() && !ClientDataSet_ConsultaVeiculo->isEmpty()
            && !ClientDataSet_Veiculo->isEditing())
            CarregaVeiculo();
    });

    // The search dialogs are called through these two members rather than directly. The person
    // dialog returns the key and writes the name through the pointer; the city dialog returns the
    // city's code. An empty string means that nothing was chosen.
    pesquisaMotoristaProprietario = [](const QString &tipo, const QString &titulo, QString *nome) {
        return PesquisaMotoristaProprietario(tipo, titulo, nome);
    };
    consultaCidade = [](const QString &cidade, const QString &uf) { return shell::ConsultaCidade2(cidade, uf); };

    abreComEspera(ClientDataSet_MotoristaProprietario, "Aguarde! Pesquisando base de dados de Motoristas");
    if (shell::Config().ForcarCheckListSim) {
        ClientDataSet_ChkList->setParam(QStringLiteral("Filial"), shell::Config().Filial);
        // The list of check-list items is optional, so an error here is swallowed and the screen
        // still opens, with an empty lookup.
        try {
            ClientDataSet_ChkList->open();
        } catch (const std::exception &) {
        }
        DBLookupComboBox_CheckList->reloadList();
    }
    Label_CheckList->setVisible(shell::Config().ForcarCheckListSim);
    DBLookupComboBox_CheckList->setVisible(shell::Config().ForcarCheckListSim);
    BitBtn_ExcluirHistorico->setVisible(PodeExcluirHistoricoDoVeiculo(LoginDaSessao(), shell::Config().Nivel));
    // Connected after the first opening; the direct call below sets the buttons once for the state
    // reached so far. From then on each change of state, such as browse to edit or edit to browse,
    // updates them.
    for (ClientDataSet *ds : {ClientDataSet_MotoristaProprietario, ClientDataSet_Veiculo})
        connect(ds, &ClientDataSet::stateChanged, this, &TForm_Motorista::atualizaBotoes);
    atualizaBotoes();
    resize(980, 680);
}

TForm_Motorista::~TForm_Motorista() = default;

// Builds the person's search and record pages and the handlers that keep them in step with the
// data set. The record controls are registered in m_controles, while the search controls are
// members of their own.
void TForm_Motorista::montaMotorista(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    PageControl_Motorista = new QTabWidget(pagina);
    PageControl_Motorista->setObjectName(QStringLiteral("PageControl_Motorista"));
    v->addWidget(PageControl_Motorista);

    auto *consulta = new QWidget;
    auto *cv = new QVBoxLayout(consulta);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Consulta por")));
    ComboBox_ConsultaMotorista = new QComboBox;
    ComboBox_ConsultaMotorista->setObjectName(QStringLiteral("ComboBox_ConsultaMotorista"));
    ComboBox_ConsultaMotorista->addItems({QStringLiteral("Cnpj"), QStringLiteral("Cpf"), QStringLiteral("Nome")});
    // The search starts by name. The index is set before the handler below is connected, so no
    // mask is applied, and a name needs none.
    ComboBox_ConsultaMotorista->setCurrentIndex(2);
    linha->addWidget(ComboBox_ConsultaMotorista);
    Edit_ConsultaMotorista = new ui::MaskEdit;
    Edit_ConsultaMotorista->setObjectName(QStringLiteral("Edit_ConsultaMotorista"));
    Edit_ConsultaMotorista->setUpperCase(true);
    linha->addWidget(Edit_ConsultaMotorista, 1);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("Button_OkMotorista"));
    linha->addWidget(ok);
    cv->addLayout(linha);
    DBGrid_ConsultaMotorista = grade(consulta, ClientDataSet_ConsultaMotorista,
                                     {{QStringLiteral("CnpjCpf"), QStringLiteral("Cnpj-Cpf"), 130, {}},
                                      {QStringLiteral("ProprietarioMotoristaAmbos"), QStringLiteral("Prop-Mot-Ambos"), 100, {}},
                                      {QStringLiteral("Nome"), QStringLiteral("Nome"), 280, {}},
                                      {QStringLiteral("Telefone"), QStringLiteral("Telefone"), 120, {}},
                                      {QStringLiteral("Nextel"), QStringLiteral("Nextel"), 90, {}}},
                                     "DBGrid_ConsultaMotorista");
    cv->addWidget(DBGrid_ConsultaMotorista, 1);
    PageControl_Motorista->addTab(consulta, QStringLiteral("Consulta"));
    // The mask follows the kind of search: index 0 gives the CNPJ mask, 1 the CPF mask, and 2 an
    // empty mask for free text. The key is compared as a whole, so it must be typed with the same
    // punctuation as the stored one.
    connect(ComboBox_ConsultaMotorista, &QComboBox::currentIndexChanged, this, [this](int i) {
        Edit_ConsultaMotorista->setEditMask(i == 0 ? kMascaraCnpj : i == 1 ? kMascaraCpf : QString());
    });
    connect(ok, &QPushButton::clicked, this, &TForm_Motorista::PesquisaMotorista);
    connect(Edit_ConsultaMotorista, &QLineEdit::returnPressed, this, &TForm_Motorista::PesquisaMotorista);
    Edit_ConsultaMotorista->installEventFilter(this);
    connect(DBGrid_ConsultaMotorista, &QTableView::doubleClicked, this, [this] { CarregaMotorista(); });

    auto *cadastro = new QTabWidget;
    cadastro->setObjectName(QStringLiteral("PageControl_CadastroMotorista"));
    PageControl_Motorista->addTab(cadastro, QStringLiteral("Cadastro"));
    auto *dados = new QWidget;
    cadastro->addTab(dados, QStringLiteral("Dados"));
    ClientDataSet *ds = ClientDataSet_MotoristaProprietario;
    Formulario f(dados, ds, m_controles);
    const QStringList simNao{QStringLiteral("SIM"), QStringLiteral("NAO")};
    auto *tipo = f.lista("ProprietarioMotoristaAmbos", "Tipo", {QStringLiteral("MOTORISTA"), QStringLiteral("PROPRIETARIO"), QStringLiteral("AMBOS")});
    // The key starts with the CNPJ mask. It is changed later by the scroll handler for a stored
    // person, by TipoChange for a chosen type and by ChaveExit when a CPF was typed.
    auto *chave = f.edit("CnpjCpf", "CNPJ/CPF", kMascaraCnpj);
    f.edit("Nome", "Nome", {}, 2);
    f.edit("Cep", "CEP", QStringLiteral("99999-999;1;_"));
    f.edit("TipoDeEndereco", "Tipo");
    f.edit("Endereco", "Endereço", {}, 2);
    f.edit("Numero", "Número");
    f.edit("Bairro", "Bairro");
    f.edit("Cidade", "Cidade");
    f.edit("Uf", "UF");
    const QString fone = QStringLiteral("(99)99999-9999;1;_");
    f.edit("Telefone", "Telefone", fone);
    f.edit("Celular", "Celular", fone);
    f.edit("Fone1", "Fone 1", fone);
    f.edit("Fone2", "Fone 2", fone);
    f.edit("Nextel", "ID Nextel");
    f.lista("Ativo", "Ativo", simNao);
    f.edit("Cnh", "CNH");
    f.edit("CnhCategoria", "Categoria");
    f.data("ValidadeDaCnh", "Vencto");
    f.data("CnhEmissao", "Emissão CNH");
    f.edit("Rg", "R.G.");
    f.edit("RgOrgaoEmissor", "Org. Emissor");
    f.edit("RgUf", "UF R.G.");
    f.edit("IE", "Inscrição Estadual");
    f.edit("Antt", "ANTT");
    f.edit("PIS", "PIS");
    f.edit("Dependentes", "Dependentes");
    f.lista("Aposentado", "Aposentado?", simNao);
    auto *acidente = f.lista("Acidente", "Já se envolveu em acidente?", simNao);
    f.edit("AcidenteQuantidade", "Quantas vezes");
    auto *assalto = f.lista("Assalto", "Já foi assaltado?", simNao);
    f.edit("AssaltoQuantidade", "Quantas vezes");
    f.lista("INSSRecolhe", "Recolhe INSS", simNao);
    f.lista("IRRFRecolhe", "Recolhe IRRF", simNao);
    f.lista("SestSenatRecolhe", "Recolhe SEST/SENAT", simNao);
    f.edit("SestSenatAliquota", "Alíquota SEST/SENAT");
    f.lista("ISSRecolhe", "Recolhe ISS", simNao);
    f.edit("ISSAliquota", "Alíquota ISS");
    f.edit("ContaBanco", "Banco");
    // The bank's name is a plain label, not a bound field, so it does not follow the data set by
    // itself; mostraBanco fills it whenever a person is loaded or scrolled to.
    Label_NomeBanco = new QLabel(dados);
    Label_NomeBanco->setObjectName(QStringLiteral("Label_NomeBanco"));
    f.place("", Label_NomeBanco);
    f.edit("ContaAgencia", "Agência");
    f.edit("ContaNumero", "Conta");
    f.lista("ContaTipo", "Tipo de Conta", {QStringLiteral("CORRENTE"), QStringLiteral("POUPANCA")});
    f.lista("AceitaCreditoEmConta", "Aceita Crédito em Conta", simNao);
    f.edit("ContaTitular", "Titular");
    auto *agregado = f.lista("Agregado", "Agregado", simNao);
    f.edit("FilialResponsavel", "Filial Responsável");
    f.edit("FiliacaoPai", "Pai");
    f.edit("FiliacaoMae", "Mãe");
    f.fim();

    auto *obs = new QWidget;
    auto *ov = new QVBoxLayout(obs);
    auto *gradeObs = new QTableView(obs);
    gradeObs->setObjectName(QStringLiteral("DBGrid_Observacao"));
    auto *modelo = new data::DataSetModel(gradeObs);
    modelo->setColumns({{QStringLiteral("Observacao"), QStringLiteral("Observação"), 600, {}}});
    gradeObs->setModel(modelo);
    ov->addWidget(gradeObs);
    auto *linhaObs = new QHBoxLayout;
    auto *editObs = new ui::DBEdit(obs);
    editObs->setObjectName(QStringLiteral("DBEdit_Observacao"));
    editObs->setUpperCase(true);
    editObs->setMaxLength(80);
    auto *novaObs = new QPushButton(QStringLiteral("+"), obs);
    novaObs->setObjectName(QStringLiteral("BitBtn_NovaObservacaoMotorista"));
    linhaObs->addWidget(editObs, 1);
    linhaObs->addWidget(novaObs);
    ov->addLayout(linhaObs);
    // The observation edit is not made through Formulario, so it is registered by hand. Without
    // this, controle() would not find it to give it the focus, and aplicaModo would leave it
    // enabled in consultation.
    m_controles.append({editObs->objectName(), editObs});
    cadastro->addTab(obs, QStringLiteral("Observações"));
    connect(novaObs, &QPushButton::clicked, this, &TForm_Motorista::NovaObservacaoDoMotoristaClick);
    // Runs whenever the current person changes. The observations are a data set nested in a field
    // of the person's row, so the grid and the edit must be bound again each time; otherwise they
    // could go on showing the lines of the person just left. With no person, both are bound to
    // null.
    connect(ds, &ClientDataSet::scrolled, this, [this, modelo, chave, editObs] {
        ClientDataSet *p = ClientDataSet_MotoristaProprietario;
        if (auto *f = p->findField(QStringLiteral("SQLDataSet_MotoristaObservacao"))) {
            ClientDataSet *o = p->isEmpty() ? nullptr : f->nestedDataSet();
            modelo->setDataSet(o);
            editObs->setDataField(o, QStringLiteral("Observacao"));
            if (o)
                if (auto *linha = o->findField(QStringLiteral("Linha")))
                    linha->setRequired(false);   // numbered by the server when stored
            // changing an observation line is changing the person: it goes with the person's save
            QObject::disconnect(m_observacaoConexao);
            if (o)
                m_observacaoConexao = EditaMestreComODetalhe(this, o, ClientDataSet_MotoristaProprietario);
        }
        // a stored key shows in the mask of its own kind
        if (p->active() && !p->isEmpty() && p->state() != DataSetState::Insert) {
            chave->setEditMask(ChaveDeCpf(p->fieldByName(QStringLiteral("CnpjCpf"))->asString()) ? kMascaraCpf : kMascaraCnpj);
            chave->refresh();
        }
        habilitaCnh();
        mostraBanco();
    });

    // TipoChange is queued so that it runs after the combo box has finished with the choice. It
    // commits controls, may open a message and may cancel the edit, none of which should happen
    // inside the signal.
    connect(tipo, &QComboBox::activated, this, [this] { QMetaObject::invokeMethod(this, &TForm_Motorista::TipoChange, Qt::QueuedConnection); });
    connect(agregado, &QComboBox::activated, this, [this] { QMetaObject::invokeMethod(this, &TForm_Motorista::TipoChange, Qt::QueuedConnection); });
    chave->installEventFilter(this);
    // Only the fields with work to do on leaving get the filter. At this point m_controles holds
    // the person's controls alone, so the Uf found here is the person's; montaVeiculo installs the
    // filter on its own Uf.
    for (const auto &[nome, w] : m_controles)
        if (nome == QLatin1String("DBEdit_Cep") || nome == QLatin1String("DBEdit_Uf"))
            w->installEventFilter(this);
    // Each yes/no answer is paired with its counter. Choosing NAO for Acidente sets
    // AcidenteQuantidade to 0, and Assalto does the same for AssaltoQuantidade, so an old count
    // does not stay beside a "no". SIM leaves the count for the user to fill.
    for (auto [combo, qtde] : {std::pair{acidente, "AcidenteQuantidade"}, std::pair{assalto, "AssaltoQuantidade"}}) {
        const QString campo = QString::fromLatin1(qtde);
        // combo is captured with an initializer because a structured binding cannot be captured by
        // name in older C++ standards.
        connect(combo, &QComboBox::activated, this, [this, combo = combo, campo] {
            combo->commit();
            // The field is written only while the person is being edited; setting a value on a set
            // that is just browsing is not attempted.
            if (combo->currentText() == QLatin1String("NAO") && ClientDataSet_MotoristaProprietario->isEditing())
                ClientDataSet_MotoristaProprietario->fieldByName(campo)->setValue(0);
        });
    }
}

// Builds the vehicle's search page, record page and history page. It must run after
// montaMotorista, because the place of its controls at the end of m_controles decides which Uf and
// Cidade belong to the vehicle.
void TForm_Motorista::montaVeiculo(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    PageControl_Veiculo = new QTabWidget(pagina);
    PageControl_Veiculo->setObjectName(QStringLiteral("PageControl_Veiculo"));
    v->addWidget(PageControl_Veiculo);

    auto *consulta = new QWidget;
    auto *cv = new QVBoxLayout(consulta);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Consulta por")));
    ComboBox_ConsultaVeiculo = new QComboBox;
    ComboBox_ConsultaVeiculo->setObjectName(QStringLiteral("ComboBox_ConsultaVeiculo"));
    // The order of these entries is tied to the condicoes array in PesquisaVeiculo, which is
    // indexed by the current entry; add or move an item in both places.
    ComboBox_ConsultaVeiculo->addItems(
        {QStringLiteral("Placa do Veículo"), QStringLiteral("Motorista"), QStringLiteral("Tipo de Veículo"), QStringLiteral("Marca Veículo")});
    ComboBox_ConsultaVeiculo->setCurrentIndex(1);
    linha->addWidget(ComboBox_ConsultaVeiculo);
    Edit_ConsultaVeiculo = new ui::MaskEdit;
    Edit_ConsultaVeiculo->setObjectName(QStringLiteral("Edit_ConsultaVeiculo"));
    Edit_ConsultaVeiculo->setUpperCase(true);
    linha->addWidget(Edit_ConsultaVeiculo, 1);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("Button_OkVeiculo"));
    linha->addWidget(ok);
    cv->addLayout(linha);
    DBGrid_ConsultaVeiculo = grade(consulta, ClientDataSet_ConsultaVeiculo,
                                   {{QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                    {QStringLiteral("DescricaoTipo"), QStringLiteral("Tipo"), 160, {}},
                                    {QStringLiteral("DescricaoMarca"), QStringLiteral("Marca"), 160, {}},
                                    {QStringLiteral("NomeProprietario"), QStringLiteral("Proprietário"), 260, {}},
                                    {QStringLiteral("Cadastro"), QStringLiteral("Cadastro"), 90, QStringLiteral("dd/mm/yyyy")}},
                                   "DBGrid_ConsultaVeiculo");
    cv->addWidget(DBGrid_ConsultaVeiculo, 1);
    PageControl_Veiculo->addTab(consulta, QStringLiteral("Consulta"));
    connect(ok, &QPushButton::clicked, this, &TForm_Motorista::PesquisaVeiculo);
    connect(Edit_ConsultaVeiculo, &QLineEdit::returnPressed, this, &TForm_Motorista::PesquisaVeiculo);
    connect(DBGrid_ConsultaVeiculo, &QTableView::doubleClicked, this, [this] { CarregaVeiculo(); });

    auto *cadastro = new QTabWidget;
    cadastro->setObjectName(QStringLiteral("PageControl_CadastroVeiculo"));
    PageControl_Veiculo->addTab(cadastro, QStringLiteral("Cadastro"));
    auto *dados = new QWidget;
    cadastro->addTab(dados, QStringLiteral("Dados do Veículo"));
    ClientDataSet *ds = ClientDataSet_Veiculo;
    Formulario f(dados, ds, m_controles);
    const QStringList simNao{QStringLiteral("SIM"), QStringLiteral("NAO")};
    auto *placa = f.edit("Placa", "Placa");
    // PlacaExit cuts the plate to the same 8 characters when it opens a stored vehicle.
    placa->setMaxLength(8);
    auto *marca = f.add("Marca", "Marca", new ui::DBLookupComboBox(dados));
    marca->setListSource(ClientDataSet_VeiculoMarca, QStringLiteral("Marca"), QStringLiteral("Descricao"));
    auto *tipo = f.add("Tipo", "Tipo", new ui::DBLookupComboBox(dados));
    tipo->setListSource(ClientDataSet_VeiculoTipo, QStringLiteral("Tipo"), QStringLiteral("Descricao"));
    // The brand and type lists are opened only when the vehicle tab is chosen, after these lookups
    // were built, so they must reload when their source changes or they would stay empty.
    connect(ClientDataSet_VeiculoMarca, &ClientDataSet::dataSetChanged, marca, &ui::DBLookupComboBox::reloadList);
    connect(ClientDataSet_VeiculoTipo, &ClientDataSet::dataSetChanged, tipo, &ui::DBLookupComboBox::reloadList);
    auto *prop = f.edit("Proprietario", "Proprietário", kMascaraCnpj);
    auto *bProp = new QPushButton(QStringLiteral("..."), dados);
    bProp->setObjectName(QStringLiteral("BitBtn_PesquisaProprietario"));
    f.place("", bProp);
    // The two names come from the person register, not from typing. ProprietarioExit,
    // MotoristaExit and the search buttons fill them next to the key.
    f.edit("NomeProprietario", "Nome Proprietário", {}, 2)->setReadOnly(true);
    auto *mot = f.edit("Motorista", "Motorista", kMascaraCpf);
    auto *bMot = new QPushButton(QStringLiteral("..."), dados);
    bMot->setObjectName(QStringLiteral("BitBtn_PesquisaMotorista"));
    f.place("", bMot);
    f.edit("NomeMotorista", "Nome Motorista", {}, 2)->setReadOnly(true);
    f.edit("Ano", "Ano");
    f.edit("Cor", "Cor");
    f.edit("Certificado", "Certificado");
    f.edit("Registro", "Registro");
    f.edit("Renavam", "Renavam");
    f.edit("Chassi", "Chassi");
    f.edit("Cidade", "Cidade");
    f.edit("Uf", "UF")->installEventFilter(this);
    f.edit("CapacidadeCubica", "Capacidade Cúbica");
    f.data("VencimentoDocumento", "Vencto Documento");
    f.lista("EntregaColeta", "Entrega/Coleta", simNao);
    f.edit("FilialEntregaColeta", "Filial Entrega/Coleta");
    // shown, not typed: a vehicle is activated by "Ativar" and deactivated after an observation,
    // each leaving its line in the history
    Label_VeiculoAtivo = new QLabel(dados);
    Label_VeiculoAtivo->setObjectName(QStringLiteral("Label_VeiculoAtivo"));
    f.place("Vei Ativo?", Label_VeiculoAtivo);
    const auto mostraAtivo = [this] { Label_VeiculoAtivo->setText(texto(ClientDataSet_Veiculo, "VeiculoAtivo")); };
    // The label is not bound to the field, so all three signals are needed: moving to another
    // vehicle, reopening the set, and changing the value within the same row, as AtivarClick and
    // historicoGravado do.
    connect(ds, &ClientDataSet::scrolled, Label_VeiculoAtivo, mostraAtivo);
    connect(ds, &ClientDataSet::dataSetChanged, Label_VeiculoAtivo, mostraAtivo);
    connect(ds, &ClientDataSet::recordChanged, Label_VeiculoAtivo, mostraAtivo);
    f.lista("TitularRPA", "Titular RPA", {QStringLiteral("MOTORISTA"), QStringLiteral("PROPRIETARIO")});
    f.edit("CategoriasDeCNHPermitidas", "Categorias de CNH");
    f.lista("ProprioParticular", "Proprio/Particular", {QStringLiteral("PROPRIO"), QStringLiteral("PARTICULAR")});
    f.lista("QuatidadeDeEixos", "Eixos", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    f.lista("SituacaoGeralDoVeiculo", "Situação Geral",
            {QStringLiteral("OTIMA"), QStringLiteral("BOA"), QStringLiteral("REGULAR"), QStringLiteral("RUIM"), QStringLiteral("PESSIMA")});
    f.lista("FormaDeRecebimento", "Forma de Recebimento",
            {QStringLiteral("EXPORADICO"), QStringLiteral("FIXO"), QStringLiteral("SEMANAL"), QStringLiteral("MENSAL")});
    f.lista("Rastreado", "Rastreado", simNao);
    // Made without Formulario::add because it is bound to the check-list set and not to the
    // vehicle. It is therefore absent from m_controles, and the constructor decides whether it and
    // its label are visible.
    DBLookupComboBox_CheckList = new ui::DBLookupComboBox(dados);
    DBLookupComboBox_CheckList->setObjectName(QStringLiteral("DBLookupComboBox_CheckList"));
    DBLookupComboBox_CheckList->setDataField(ClientDataSet_VeiculoCheckList, QStringLiteral("Codigo"));
    DBLookupComboBox_CheckList->setListSource(ClientDataSet_ChkList, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    Label_CheckList = f.place("Check-List", DBLookupComboBox_CheckList);
    Label_CheckList->setObjectName(QStringLiteral("Label_CheckList"));
    BitBtn_Ativar = new QPushButton(QStringLiteral("Ativar"), dados);
    BitBtn_Ativar->setObjectName(QStringLiteral("BitBtn_Ativar"));
    f.place("", BitBtn_Ativar);
    f.fim();
    // Editing the check list is editing the vehicle.
    EditaMestreComODetalhe(this, ClientDataSet_VeiculoCheckList, ClientDataSet_Veiculo);

    auto *hist = new QWidget;
    auto *hv = new QVBoxLayout(hist);
    // The history grid gets its columns here but no rows: the data set is nested in the vehicle
    // and is attached by the scroll handler below.
    DBGrid_Historico = new QTableView(hist);
    DBGrid_Historico->setObjectName(QStringLiteral("DBGrid_Historico"));
    auto *modelo = new data::DataSetModel(DBGrid_Historico);
    modelo->setColumns({{QStringLiteral("DataEHoraDaObs"), QStringLiteral("Data da OBS"), 130, QStringLiteral("dd/mm/yyyy hh:nn")},
                        {QStringLiteral("Motorista"), QStringLiteral("C.P.F"), 110, {}},
                        {QStringLiteral("Nome"), QStringLiteral("Nome do Motorista"), 200, {}},
                        {QStringLiteral("Usuario"), QStringLiteral("OBS do Usuário"), 100, {}}});
    DBGrid_Historico->setModel(modelo);
    hv->addWidget(DBGrid_Historico, 1);
    auto *memo = new ui::DBMemo(hist);
    memo->setObjectName(QStringLiteral("DBMemo_Observacao"));
    hv->addWidget(memo);
    auto *hb = new QHBoxLayout;
    BitBtn_NovaObservacao = new QPushButton(QStringLiteral("+"), hist);
    BitBtn_NovaObservacao->setObjectName(QStringLiteral("BitBtn_NovaObservacao"));
    BitBtn_GravarObservacao = new QPushButton(QStringLiteral("Gravar"), hist);
    BitBtn_GravarObservacao->setObjectName(QStringLiteral("BitBtn_GravarObservacao"));
    BitBtn_ExcluirHistorico = new QPushButton(QStringLiteral("Excluir Histório"), hist);
    BitBtn_ExcluirHistorico->setObjectName(QStringLiteral("BitBtn_ExcluirHistorico"));
    hb->addWidget(BitBtn_NovaObservacao);
    hb->addWidget(BitBtn_GravarObservacao);
    hb->addStretch(1);
    hb->addWidget(BitBtn_ExcluirHistorico);
    hv->addLayout(hb);
    cadastro->addTab(hist, QStringLiteral("Histórico do Veículo"));
    m_controles.append({memo->objectName(), memo});

    // Runs whenever the current vehicle changes: it chooses the owner's mask, attaches the
    // vehicle's own history to the grid and memo, reloads the check list and then updates the
    // buttons. The buttons come last because they depend on the row and state reached by then.
    connect(ds, &ClientDataSet::scrolled, this, [this, modelo, memo, prop] {
        if (ClientDataSet_Veiculo->active() && !ClientDataSet_Veiculo->isEmpty()) {
            // The owner may be a person or a company, so the mask is chosen from the stored key.
            // refresh() then draws the value again under the new mask.
            prop->setEditMask(ChaveDeCpf(ClientDataSet_Veiculo->fieldByName(QStringLiteral("Proprietario"))->asString()) ? kMascaraCpf : kMascaraCnpj);
            prop->refresh();
        }
        ClientDataSet *h = nullptr;
        if (auto *f = ClientDataSet_Veiculo->findField(QStringLiteral("SQLDataSet_VeiculoHistorico")))
            h = f->nestedDataSet();
        modelo->setDataSet(h);
        memo->setDataField(h, QStringLiteral("Observacao"));
        if (h) {
            // Decides, for the current history line, whether the memo may be typed in: only the
            // user named in Usuario may change the text, and an empty history is read-only. The
            // delete button depends on the mode and on there being a line; authorship is tested
            // when it is clicked.
            const auto proprio = [this, h, memo] {
                memo->setReadOnly(h->isEmpty() || !AutorDaObservacao(LoginDaSessao(), texto(h, "Usuario")));
                BitBtn_ExcluirHistorico->setEnabled(ModoCadastro && !h->isEmpty());
            };
            // Cuts the link to the history of the vehicle shown before. Without this, returning to
            // the same nested set would add a second handler at each visit.
            QObject::disconnect(m_historicoConexao);
            m_historicoConexao = connect(h, &ClientDataSet::scrolled, memo, proprio);
            // Called once directly, since the line already current when the set is attached may
            // send no scroll signal of its own.
            proprio();
        }
        carregaCheckList();
        atualizaBotoes();
    });
    connect(BitBtn_NovaObservacao, &QPushButton::clicked, this, &TForm_Motorista::NovaObservacaoClick);
    connect(BitBtn_GravarObservacao, &QPushButton::clicked, this, &TForm_Motorista::GravaObservacaoClick);
    connect(BitBtn_ExcluirHistorico, &QPushButton::clicked, this, &TForm_Motorista::ExcluirHistoricoClick);
    connect(BitBtn_Ativar, &QPushButton::clicked, this, &TForm_Motorista::AtivarClick);
    connect(bProp, &QPushButton::clicked, this, &TForm_Motorista::PesquisaProprietarioClick);
    connect(bMot, &QPushButton::clicked, this, &TForm_Motorista::PesquisaMotoristaClick);
    // The memo gets the focus when the history page is opened, index 1 being the second page added
    // to cadastro.
    connect(cadastro, &QTabWidget::currentChanged, this, [memo](int i) {
        if (i == 1)
            memo->setFocus();
    });
    placa->installEventFilter(this);
    prop->installEventFilter(this);
    mot->installEventFilter(this);
}

QWidget *TForm_Motorista::controle(const QString &objectName) const
{
    // Both record pages have a "Uf" and a "Cidade": the one of the active tab.
    QList<QWidget *> achados;
    // m_controles keeps the order in which the controls were made, person before vehicle.
    // DBEdit_Uf is found twice, and the first match is used on the person tab, the last on the
    // vehicle tab. A name that occurs once, such as DBEdit_Placa, is returned whichever tab is
    // open.
    for (const auto &[nome, w] : m_controles)
        if (nome == objectName)
            achados.append(w);
    if (achados.isEmpty())
        return nullptr;
    return naPessoa() ? achados.first() : achados.last();
}

QToolButton *TForm_Motorista::botao(const QString &objectName) const { return findChild<QToolButton *>(objectName); }

// Tab 0 is the person and tab 1 the vehicle. controle(), atual() and the toolbar methods all rest
// on this order of the main tabs.
bool TForm_Motorista::naPessoa() const { return PageControl_Principal->currentIndex() == 0; }

ClientDataSet *TForm_Motorista::atual() const { return naPessoa() ? ClientDataSet_MotoristaProprietario : ClientDataSet_Veiculo; }

QDateTime TForm_Motorista::dataHora() { return DataHoraDoServidor(m_b.licenca); }

// Sets the buttons and key fields from the mode and the state of both data sets. It can be called
// at any time once both pages are built, as it reads the whole state again and keeps none of its
// own.
void TForm_Motorista::atualizaBotoes()
{
    ClientDataSet *ds = atual();
    const bool editando = ds->active() && ds->isEditing();
    botao(QStringLiteral("ToolButton_Novo"))->setEnabled(ModoCadastro && !editando);
    botao(QStringLiteral("ToolButton_Confirmar"))->setEnabled(editando);
    botao(QStringLiteral("ToolButton_Cancelar"))->setEnabled(editando);
    // The key can be typed only for a new person. A stored key stays fixed, since vehicles point
    // to a person by it through Proprietario and Motorista.
    if (auto *w = controle(QStringLiteral("DBEdit_CnpjCpf")))
        w->setEnabled(ClientDataSet_MotoristaProprietario->state() == DataSetState::Insert);
    const bool inserindoVeiculo = ClientDataSet_Veiculo->state() == DataSetState::Insert;
    // The plate follows the same rule: it is open for typing during an insert and locked
    // afterwards, because abreVeiculo and the check list find the vehicle by it.
    for (const auto &[nome, w] : m_controles)
        if (nome == QLatin1String("DBEdit_Placa"))
            w->setEnabled(inserindoVeiculo);
    const bool editandoVeiculo = ClientDataSet_Veiculo->active() && ClientDataSet_Veiculo->isEditing();
    for (const char *b : {"BitBtn_PesquisaProprietario", "BitBtn_PesquisaMotorista"})
        findChild<QPushButton *>(QString::fromLatin1(b))->setEnabled(editandoVeiculo && ModoCadastro);
    for (const auto &[nome, w] : m_controles)
        if (nome == QLatin1String("DBEdit_FilialEntregaColeta"))
            w->setEnabled(!inserindoVeiculo);
    Label_VeiculoAtivo->setEnabled(!inserindoVeiculo);
    // Ativar is offered for a loaded vehicle whose VeiculoAtivo is anything but SIM, so an empty
    // value counts as inactive.
    BitBtn_Ativar->setEnabled(ModoCadastro && ClientDataSet_Veiculo->active() && !ClientDataSet_Veiculo->isEmpty()
                              && texto(ClientDataSet_Veiculo, "VeiculoAtivo") != QLatin1String("SIM"));
    // A vehicle being inserted cannot receive an observation yet; it has to be saved first.
    // NovaObservacaoClick makes the same test itself.
    BitBtn_NovaObservacao->setEnabled(ModoCadastro && ClientDataSet_Veiculo->active() && !ClientDataSet_Veiculo->isEmpty()
                                      && ClientDataSet_Veiculo->state() != DataSetState::Insert);
    BitBtn_GravarObservacao->setEnabled(ModoCadastro);
    // In registration mode the delete button is left alone here, because its state depends on the
    // current history line and is set by the vehicle's scroll handler.
    if (!ModoCadastro)
        BitBtn_ExcluirHistorico->setEnabled(false);
    if (auto *b = findChild<QPushButton *>(QStringLiteral("BitBtn_NovaObservacaoMotorista")))
        b->setEnabled(ModoCadastro);
}

void TForm_Motorista::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Queued so that it runs after show() has returned to the event loop. Code that sets
    // ModoCadastro just after showing the screen is therefore still taken into account, and by
    // then the screen may already sit in its MDI window.
    QMetaObject::invokeMethod(this, &TForm_Motorista::aplicaModo, Qt::QueuedConnection);
}

// Consultation lasts for the life of the screen: every dataset refuses changes from then on.
void TForm_Motorista::aplicaModo()
{
    // showEvent comes again each time the window is shown, and m_consultaAplicada keeps the work
    // to a single run. The flag is also read by habilitaCnh, which must not enable its controls
    // again afterwards.
    if (ModoCadastro || m_consultaAplicada)
        return;
    m_consultaAplicada = true;
    setWindowTitle(QStringLiteral("Consulta de Motorista-Proprietário-Veículos"));
    // Inside an MDI area the visible title belongs to the sub-window, so it is set there too.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->setWindowTitle(windowTitle());
    const auto recusa = [](ClientDataSet &) { throw data::DataSetError(QStringLiteral("Consulta: alteração não permitida")); };
    // Refusing at the data set covers each path to a change, whether from a control, a button or a
    // key. carregaCheckList takes beforeInsert of the check-list set away for a moment, because
    // the row it prepares would be refused as well.
    for (ClientDataSet *ds : {ClientDataSet_MotoristaProprietario, ClientDataSet_Veiculo, ClientDataSet_VeiculoCheckList}) {
        ds->beforeInsert = recusa;
        ds->beforeEdit = recusa;
        ds->beforeDelete = recusa;
    }
    for (const auto &[nome, w] : m_controles)
        w->setEnabled(false);
    atualizaBotoes();
}

void TForm_Motorista::keyPressEvent(QKeyEvent *e)
{
    // Each handled key returns without reaching the base class. F5 is also swallowed in
    // consultation, where it does nothing; F6 and F7 need no such test here because Confirmar and
    // Cancelar act only on a set that is being edited.
    switch (e->key()) {
    case Qt::Key_F5: if (ModoCadastro) Novo(); return;
    case Qt::Key_F6: Confirmar(); return;
    case Qt::Key_F7: Cancelar(); return;
    case Qt::Key_F10: ClientDataSet_MotoristaProprietario->prior(); return;
    case Qt::Key_F11: ClientDataSet_MotoristaProprietario->next(); return;
    case Qt::Key_Escape: close(); return;
    // The case matches K with any modifier, so it is capturaNoCtrlK that must look at the
    // modifiers. Unless it returns true, the key goes on to the base class.
    case Qt::Key_K:
        if (capturaNoCtrlK(this, e))
            return;
        break;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

// Does the work of leaving a field for the controls that have this filter installed, and sets the
// owner's mask on entering. The event is passed on in the end, so the control still handles its
// own focus change.
bool TForm_Motorista::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == Edit_ConsultaMotorista) {
        // leaving the edit searches, unless it is left for "OK", which searches itself
        const auto razao = static_cast<QFocusEvent *>(event)->reason();
        // Switching to another window or opening a popup also takes the focus away, but the user
        // has not finished with the edit then, so no search starts. The call is queued because
        // PesquisaMotorista moves the focus itself, and the present change should end first.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason
            && QApplication::focusWidget() != findChild<QPushButton *>(QStringLiteral("Button_OkMotorista")))
            QMetaObject::invokeMethod(this, &TForm_Motorista::PesquisaMotorista, Qt::QueuedConnection);
    } else if (event->type() == QEvent::FocusOut) {
        const QString n = watched->objectName();
        const bool doVeiculo = PageControl_Veiculo->isAncestorOf(static_cast<QWidget *>(watched));
        // The filter sees the event before the control does, so the typed text may not be in the
        // field yet. It is committed first, because the methods called below read the field and
        // not the control.
        if (auto *c = ui::DataControl::of(static_cast<QWidget *>(watched)))
            c->commit();
        if (n == QLatin1String("DBEdit_CnpjCpf"))
            ChaveExit();
        else if (n == QLatin1String("DBEdit_Cep"))
            CepExit();
        else if (n == QLatin1String("DBEdit_Uf"))
            CidadeExit(doVeiculo ? ClientDataSet_Veiculo : ClientDataSet_MotoristaProprietario);
        else if (n == QLatin1String("DBEdit_Placa"))
            PlacaExit();
        else if (n == QLatin1String("DBEdit_Proprietario"))
            ProprietarioExit();
        else if (n == QLatin1String("DBEdit_Motorista"))
            MotoristaExit();
    } else if (event->type() == QEvent::FocusIn && watched->objectName() == QLatin1String("DBEdit_Proprietario")) {
        const QString v = ClientDataSet_Veiculo->active() ? ClientDataSet_Veiculo->fieldByName(QStringLiteral("Proprietario"))->asString() : QString();
        // The mask follows the stored owner as the edit is entered: a dash at index 11, as in
        // 000.000.000-00, means a CPF. An empty or shorter value gets the CNPJ mask, under which
        // ProprietarioExit still accepts a CPF through ChaveDigitada.
        static_cast<ui::DBEdit *>(watched)->setEditMask(v.size() >= 12 && v.at(11) == u'-' ? kMascaraCpf : kMascaraCnpj);
    }
    return QWidget::eventFilter(watched, event);
}

// --- person ---------------------------------------------------------------------------------

void TForm_Motorista::PesquisaMotorista()
{
    const int tipo = ComboBox_ConsultaMotorista->currentIndex();
    const QString texto = Edit_ConsultaMotorista->value();
    if (DocumentoVazio(texto) && texto.trimmed().isEmpty() == (tipo == 2)) {
        ComboBox_ConsultaMotorista->setFocus();
        return;
    }
    // Blank text stops either kind of search. A document search also stops when only the mask is
    // there, since its punctuation makes the text look filled; a name is not put to that test.
    if (texto.trimmed().isEmpty() || (tipo != 2 && DocumentoVazio(texto))) {
        ComboBox_ConsultaMotorista->setFocus();
        return;
    }
    ClientDataSet *ds = ClientDataSet_ConsultaMotorista;
    ds->close();
    ds->params().clear();
    const QString base = QStringLiteral("Select Nextel,CnpjCpf,ProprietarioMotoristaAmbos,Nome,Telefone,Cnh,ValidadeDaCnh,Ativo from MOTORISTAPROPRIETARIO where ");
    // A name is searched by its beginning: typing SILVA sends SILVA%. The typed text passes
    // through EscapaLike and the command gets ClausulaEscape, and the two belong together. A
    // document is compared for equality instead, with its punctuation.
    if (tipo == 2) {
        ds->setCommandText(base + QStringLiteral("Nome Like :Parametro") + QLatin1String(shell::ClausulaEscape));
        ds->setParam(QStringLiteral("Parametro"), shell::EscapaLike(texto.trimmed()) + u'%');
    } else {
        ds->setCommandText(base + QStringLiteral("CnpjCpf  =:Parametro"));
        ds->setParam(QStringLiteral("Parametro"), texto);
    }
    const bool achou = abreComEspera(ds, "Aguarde! Pesquisando base de dados de Motorista");
    mostraBanco();
    if (!achou) {
        // The message means that the query ran and found nobody. If the set did not open, there is
        // no empty answer to report.
        if (ds->active())
            ui::showMessage(kSemRegistro);
        Edit_ConsultaMotorista->setFocus();
        return;
    }
    // Emptying the edit after a successful search matters because moving the focus away sets off
    // eventFilter, which queues another search; that one finds blank text and returns.
    Edit_ConsultaMotorista->clear();
    DBGrid_ConsultaMotorista->setFocus();
}

// Loads one person by the complete key. The set must be closed and its parameters cleared before
// the new command, since an earlier one may have used another name for its parameter. If nobody is
// found, the calls at the end still leave the page consistent: the bank label is emptied and the
// CNH controls are disabled.
void TForm_Motorista::abreMotorista(const QString &chave)
{
    ClientDataSet *ds = ClientDataSet_MotoristaProprietario;
    ds->close();
    ds->params().clear();
    ds->setCommandText(QStringLiteral("Select * from MOTORISTAPROPRIETARIO where CnpjCpf=:CnpjCpf"));
    ds->setParam(QStringLiteral("CnpjCpf"), chave);
    abreComEspera(ds, "Aguarde! Pesquisando base de dados de Motoristas");
    mostraBanco();
    habilitaCnh();
}

// Opens the person chosen in the search grid. Changing the page sends currentChanged, whose
// handler may come back here once; that second call finds page 1 already current, so no further
// signal is sent and the chain ends.
void TForm_Motorista::CarregaMotorista()
{
    if (!ClientDataSet_ConsultaMotorista->active() || ClientDataSet_ConsultaMotorista->isEmpty())
        return;
    abreMotorista(ClientDataSet_ConsultaMotorista->fieldByName(QStringLiteral("CnpjCpf"))->asString());
    PageControl_Motorista->setCurrentIndex(1);
}

// A driving licence belongs to a natural person, so its number and expiry are enabled only for a
// CPF key. With no person loaded, cpf is false and both are disabled. Once consultation has been
// applied they stay disabled even for a CPF.
void TForm_Motorista::habilitaCnh()
{
    ClientDataSet *ds = ClientDataSet_MotoristaProprietario;
    const bool cpf = ds->active() && !ds->isEmpty() && ChaveDeCpf(ds->fieldByName(QStringLiteral("CnpjCpf"))->asString());
    for (const auto &[nome, w] : m_controles)
        if (nome == QLatin1String("DBEdit_Cnh") || nome == QLatin1String("DBDateEdit_ValidadeDaCnh"))
            w->setEnabled(cpf && (ModoCadastro || !m_consultaAplicada));
}

// Shows the name for the bank code of the current person, or nothing when there is none.
// NomeDoBanco is asked at each call, that is, at each scroll and load.
void TForm_Motorista::mostraBanco()
{
    ClientDataSet *ds = ClientDataSet_MotoristaProprietario;
    Label_NomeBanco->setText(ds->active() && !ds->isEmpty() ? NomeDoBanco(m_b.operacional, texto(ds, "ContaBanco")) : QString());
}

// An observation line belongs to the person: it goes to the server with the person's next save.
void TForm_Motorista::NovaObservacaoDoMotoristaClick()
{
    ClientDataSet *ds = ClientDataSet_MotoristaProprietario;
    // A person still being inserted is turned away, because the new line copies the person's key,
    // which may not be typed or checked yet.
    if (!ModoCadastro || !ds->active() || ds->isEmpty() || ds->state() == DataSetState::Insert)
        return;
    // The person is put into edit before the line is added, since Confirmar ignores a set that is
    // not being edited and the observation would not be sent.
    if (ds->state() == DataSetState::Browse)
        ds->edit();
    ClientDataSet *o = ds->fieldByName(QStringLiteral("SQLDataSet_MotoristaObservacao"))->nestedDataSet();
    if (auto *linha = o->findField(QStringLiteral("Linha")))
        linha->setRequired(false);
    o->append();
    set(o, "CnpjCpf", ds->fieldByName(QStringLiteral("CnpjCpf"))->value());
    set(o, "DataObservacao", dataHora());
    if (QWidget *w = controle(QStringLiteral("DBEdit_Observacao")))
        w->setFocus();
    atualizaBotoes();
}

// Applies what follows from the chosen type. A company's type is not changed: the whole edit is
// cancelled. For others it decides whether Agregado is open and, for a new person, which document
// mask is used.
void TForm_Motorista::TipoChange()
{
    ClientDataSet *ds = ClientDataSet_MotoristaProprietario;
    if (!ds->active())
        return;
    // The choice may still be only in the combo box, so the controls are committed before the
    // fields are read.
    ui::commitDataControls(PageControl_Motorista);
    const QString chave = ds->fieldByName(QStringLiteral("CnpjCpf"))->asString();
    // A dash at index 15 marks a CNPJ, as in 00.000.000/0000-00. A CPF has 14 characters, so the
    // size test fails first and at(15) is not reached.
    if (chave.size() >= 16 && chave.at(15) == u'-') {
        ui::showMessage(QStringLiteral("Este campo não pode ser alterado quando o proprietário é pessoa jurídica"));
        if (ds->isEditing())
            ds->cancel();
        return;
    }
    const QString tipo = texto(ds, "ProprietarioMotoristaAmbos");
    const bool motorista = tipo == QLatin1String("MOTORISTA");
    if (QWidget *ag = controle(QStringLiteral("DBComboBox_Agregado"))) {
        // Only a MOTORISTA may choose Agregado. For PROPRIETARIO, AMBOS or an empty type the
        // control is closed and, during an edit, the value is forced to SIM; it is written only if
        // different, so the field is not touched needlessly.
        ag->setEnabled(motorista);
        if (!motorista && ds->isEditing() && texto(ds, "Agregado") != QLatin1String("SIM"))
            ds->fieldByName(QStringLiteral("Agregado"))->setValue(QStringLiteral("SIM"));
    }
    // The kind of document depends on the type, so for a new person the key is emptied and the
    // mask replaced: CPF for MOTORISTA, CNPJ for the rest. A stored person keeps key and mask.
    if (ds->state() == DataSetState::Insert) {
        ds->fieldByName(QStringLiteral("CnpjCpf"))->clear();
        if (auto *e = qobject_cast<ui::DBEdit *>(controle(QStringLiteral("DBEdit_CnpjCpf"))))
            e->setEditMask(motorista ? kMascaraCpf : kMascaraCnpj);
    }
}

// Used by Confirmar, which passes it to ValidaVeiculo so that the rules can ask whether a key is
// registered without knowing the broker.
bool TForm_Motorista::existePessoa(const QString &chave)
{
    bool achou = false;
    nomeDaPessoa(chave, &achou);
    return achou;
}

// Looks up a person's name by key. achou is reported separately because a registered person may
// have an empty name, which would otherwise look like nobody. It must not be null: it is written
// in both cases.
QString TForm_Motorista::nomeDaPessoa(const QString &chave, bool *achou)
{
    const data::DataPacket p = consulta(m_b.operacional, QStringLiteral("Select CnpjCpf,Nome from MOTORISTAPROPRIETARIO where CnpjCpf=:P0"),
                                        {Param{QStringLiteral("P0"), chave}});
    *achou = !p.rows.isEmpty();
    return p.rows.isEmpty() ? QString() : p.rows.first().value(1).toString();
}

// Checks the key of a new person when the field is left. It brings the key to its final form, then
// asks the server whether it is taken; a taken key turns the insert into a display of the stored
// person, and a free one sets the type and the CNH controls.
void TForm_Motorista::ChaveExit()
{
    ClientDataSet *ds = ClientDataSet_MotoristaProprietario;
    if (ds->state() != DataSetState::Insert)
        return;
    data::Field *f = ds->fieldByName(QStringLiteral("CnpjCpf"));
    if (DocumentoVazio(f->asString()))
        return;
    const QString chave = ChaveDigitada(f->asString());
    // Novo starts with the CNPJ mask, so a CPF may have been typed into it. When ChaveDigitada
    // returns something other than the typed text, the field takes the new key and the mask
    // becomes that of a CPF.
    if (chave != f->asString()) {
        f->setValue(chave);
        if (auto *e = qobject_cast<ui::DBEdit *>(controle(QStringLiteral("DBEdit_CnpjCpf"))))
            e->setEditMask(kMascaraCpf);
    }
    // The remote call takes its argument by reference and so needs a variable that may be changed.
    // chave is const and is still used afterwards.
    QString k = chave;
    if (m_b.licenca->appServer().call(QStringLiteral("ExisteMotoristaProprietario"), {remote::Arg::ref(k)}).toBool()) {
        ui::showMessage(QStringLiteral("Motorista-Proprietário já está cadastrado"));
        // The insert is dropped first and the set is then reopened on the stored key, so the user
        // goes on with the existing record instead of creating a second one. What was typed in the
        // new row is lost.
        ds->cancel();
        ds->close();
        ds->params().clear();
        ds->setCommandText(QStringLiteral("Select * from MOTORISTAPROPRIETARIO where CnpjCpf=:P0"));
        ds->setParam(QStringLiteral("P0"), chave);
        abreComEspera(ds, "Aguarde! Pesquisando base de dados de Motoristas");
        habilitaCnh();
        return;
    }
    const bool cpf = ChaveDeCpf(chave);
    for (const auto &[nome, w] : m_controles)
        if (nome == QLatin1String("DBEdit_Cnh") || nome == QLatin1String("DBDateEdit_ValidadeDaCnh"))
            w->setEnabled(cpf);
    // The type is derived from the key and replaces the AMBOS that Novo set or the type the user
    // had picked.
    ds->fieldByName(QStringLiteral("ProprietarioMotoristaAmbos"))->setValue(TipoPelaChave(chave));
    // A wrong check digit only gives a message here and the user can go on typing; Confirmar runs
    // ValidaMotoristaProprietario before anything is saved.
    if (!shell::ValidaCnpjCpf(chave))
        ui::showMessage(QStringLiteral("CPF do Motorista não é válido!"));
}

// Fills the address from the postal code while a person is being edited. With an unknown code
// nothing is changed and the focus goes to the kind of street, for typing by hand; with a known
// one it skips to the number. Leaving the field again writes the five fields again, over what was
// typed meanwhile.
void TForm_Motorista::CepExit()
{
    ClientDataSet *ds = ClientDataSet_MotoristaProprietario;
    if (!ds->isEditing())
        return;
    const QString cep = texto(ds, "Cep");
    const data::DataPacket p = consulta(
        m_b.operacional,
        QStringLiteral("Select SiglaDaUf,NomeOficialDaLocalidade,BairroInicialDoLogradouro,BairroFinalDoLogradouro,TipoOficialDoLogradouro,"
                       "Preposicao,TituloPatenteOficialLogradouro,NomeOficialDoLogradouro,CepDoLogradouro from LOGRADOURO where "
                       "CepDoLogradouro=:CepDoLogradouro"),
        {Param{QStringLiteral("CepDoLogradouro"), QString(cep).remove(u'-')}});
    if (p.rows.isEmpty()) {
        if (QWidget *w = controle(QStringLiteral("DBEdit_TipoDeEndereco")))
            w->setFocus();
        return;
    }
    // The values are read by position in the select list above: 0 state, 1 city, 2 first district,
    // 4 kind of street, 7 street name. Changing the order of the columns there means changing
    // these numbers.
    const data::Row &r = p.rows.first();
    set(ds, "TipoDeEndereco", r.value(4).toString().trimmed());
    set(ds, "Endereco", r.value(7).toString().trimmed());
    set(ds, "Bairro", r.value(2).toString().trimmed());
    set(ds, "Cidade", r.value(1).toString().trimmed());
    set(ds, "Uf", r.value(0).toString().trimmed());
    if (QWidget *w = controle(QStringLiteral("DBEdit_Numero")))
        w->setFocus();
}

// Checks that the city and state exist together in the register and offers the similar ones if
// not. It returns true when there is nothing to check or a valid pair is in place, and false when
// the user declines or chooses none; the typed values are then left unchanged.
bool TForm_Motorista::CidadeExit(ClientDataSet *ds)
{
    if (!ds->active() || !ds->isEditing())
        return true;
    const QString cidade = ds->fieldByName(QStringLiteral("Cidade"))->asString();
    const QString uf = ds->fieldByName(QStringLiteral("Uf"))->asString();
    const data::DataPacket achada = consulta(m_b.operacional, QStringLiteral("Select Cidade,Uf from Cidade where Cidade=:Cidade and Uf=:Uf"),
                                             {Param{QStringLiteral("Cidade"), cidade}, Param{QStringLiteral("Uf"), uf}});
    if (!achada.rows.isEmpty())
        return true;
    if (!ui::askYesNo(QStringLiteral("Não foi possível localizar esta Cidade no sistema, Deseja Visualizar Cidades com nome parecido?")))
        return false;
    // The typed name becomes a prefix pattern: CAMP is sent as CAMP%, with the typed state beside
    // it.
    const QString codigo = consultaCidade(cidade.trimmed() + u'%', uf);
    if (codigo.isEmpty())
        return false;
    // The dialog returns just a code, so the pair is read again by it and both fields are set from
    // the same row. The city and the state thus always match each other.
    const data::DataPacket escolhida = consulta(m_b.operacional, QStringLiteral("Select Cidade,Uf from Cidade where CodigoDaCidade=:CodigoDaCidade"),
                                                {Param{QStringLiteral("CodigoDaCidade"), codigo}});
    if (escolhida.rows.isEmpty())
        return false;
    ds->fieldByName(QStringLiteral("Cidade"))->setValue(escolhida.rows.first().value(0));
    ds->fieldByName(QStringLiteral("Uf"))->setValue(escolhida.rows.first().value(1));
    return true;
}

// --- vehicle --------------------------------------------------------------------------------

void TForm_Motorista::PesquisaVeiculo()
{
    // Blank text ends the search here, with no message and with the previous result still in the
    // grid.
    const QString t = Edit_ConsultaVeiculo->text().trimmed();
    if (t.isEmpty())
        return;
    ClientDataSet *ds = ClientDataSet_ConsultaVeiculo;
    ds->close();
    ds->params().clear();
    // One condition for each entry of ComboBox_ConsultaVeiculo, in the same order. Entry 1
    // compares the name of the vehicle's Proprietario, which the query joins as Pro.
    static const char *const condicoes[] = {"Vei.Placa     =    :Parametro", "Pro.Nome      Like :Parametro", "Tip.Descricao Like :Parametro",
                                            "Mar.Descricao Like :Parametro"};
    const int i = ComboBox_ConsultaVeiculo->currentIndex();
    // The joins are inner ones, so a vehicle is listed only if its type, brand and owner are all
    // registered. The newest registrations come first.
    ds->setCommandText(QStringLiteral("Select Vei.Cadastro, Vei.Placa,Tip.Descricao DescricaoTipo,Mar.Descricao DescricaoMarca, Pro.Nome NomeProprietario "
                                      "from VEICULO Vei, VEICULOTIPO Tip, VEICULOMARCA Mar, MOTORISTAPROPRIETARIO Pro where Tip.Tipo= Vei.Tipo and "
                                      "Mar.Marca=Vei.Marca and Vei.Proprietario=Pro.CnpjCpf and ")
                       + QLatin1String(condicoes[i]) + (i == 0 ? QString() : QLatin1String(shell::ClausulaEscape))
                       + QStringLiteral(" Order by  Vei.Cadastro desc "));
    // A plate is normalized and compared for equality, the others by their beginning. Only the
    // Like conditions get the escape clause, so both choices depend on i == 0 and must stay in
    // step.
    ds->setParam(QStringLiteral("Parametro"), i == 0 ? NormalizaPlaca(t) : shell::EscapaLike(t) + u'%');
    const bool achou = abreComEspera(ds, "Aguarde! Pesquisando base de dados de Veiculos");
    if (!achou) {
        if (ds->active())
            ui::showMessage(kSemRegistro);
        Edit_ConsultaVeiculo->setFocus();
        return;
    }
    Edit_ConsultaVeiculo->clear();
    DBGrid_ConsultaVeiculo->setFocus();
}

// Loads one vehicle by plate, with the names of owner and driver. The person table is joined
// twice, and with left joins, so that a vehicle without a driver, or whose owner is not
// registered, still opens with the name empty.
void TForm_Motorista::abreVeiculo(const QString &placa)
{
    ClientDataSet *ds = ClientDataSet_Veiculo;
    ds->close();
    ds->params().clear();
    ds->setCommandText(QStringLiteral("Select Vei.*, Pro.Nome NomeProprietario, Mot.Nome NomeMotorista from VEICULO Vei left join MOTORISTAPROPRIETARIO "
                                      "Mot on (Vei.Motorista=Mot.CnpjCpf) left join MOTORISTAPROPRIETARIO Pro on (Vei.Proprietario=Pro.CnpjCpf) "
                                      "where Vei.Placa=:P0"));
    ds->setParam(QStringLiteral("P0"), placa);
    abreComEspera(ds, "Aguarde! Pesquisando base de dados de Veiculos");
}

// Works like CarregaMotorista: it opens the plate chosen in the grid and then shows the record
// page. The plate is read from the search set, which loading the record leaves alone.
void TForm_Motorista::CarregaVeiculo()
{
    if (!ClientDataSet_ConsultaVeiculo->active() || ClientDataSet_ConsultaVeiculo->isEmpty())
        return;
    abreVeiculo(ClientDataSet_ConsultaVeiculo->fieldByName(QStringLiteral("Placa"))->asString());
    PageControl_Veiculo->setCurrentIndex(1);
}

void TForm_Motorista::carregaCheckList()
{
    if (!shell::Config().ForcarCheckListSim)
        return;
    try {
        ClientDataSet *cl = ClientDataSet_VeiculoCheckList;
        // Changes left over from the vehicle shown before are dropped first, so they cannot be
        // sent later with another vehicle.
        if (cl->active())
            cl->cancelUpdates();
        cl->close();
        if (!ClientDataSet_Veiculo->active() || ClientDataSet_Veiculo->isEmpty())
            return;
        cl->setParam(QStringLiteral("Placa"), texto(ClientDataSet_Veiculo, "Placa"));
        cl->setParam(QStringLiteral("Filial"), shell::Config().Filial);
        cl->open();
        // A vehicle without a check list gets the first item as its starting choice, provided the
        // list has items. The row is only posted locally: it reaches the server when Confirmar
        // applies this set, so just looking at a vehicle sends nothing.
        if (cl->isEmpty() && ClientDataSet_ChkList->active() && !ClientDataSet_ChkList->isEmpty()) {
            ClientDataSet_ChkList->first();
            const QVariant primeiro = ClientDataSet_ChkList->fieldByName(QStringLiteral("Codigo"))->value();
            const auto antes = cl->beforeInsert;
            cl->beforeInsert = nullptr;   // prepared by the screen, not typed
            cl->append();
            set(cl, "Placa", texto(ClientDataSet_Veiculo, "Placa"));
            set(cl, "Filial", shell::Config().Filial);
            set(cl, "Codigo", primeiro);
            cl->post();
            cl->beforeInsert = antes;
        }
    } catch (const std::exception &) {
        // the check list never stops the vehicle from showing
    }
}

// Checks the plate of a new vehicle when the field is left. The normalized form is put back into
// the field and looked up; if it already exists, the insert is cancelled and the stored vehicle
// opened, so one plate does not get two records.
void TForm_Motorista::PlacaExit()
{
    ClientDataSet *ds = ClientDataSet_Veiculo;
    if (ds->state() != DataSetState::Insert)
        return;
    data::Field *f = ds->fieldByName(QStringLiteral("Placa"));
    const QString placa = NormalizaPlaca(f->asString());
    if (placa.isEmpty())
        return;
    if (placa != f->asString())
        f->setValue(placa);
    const data::DataPacket p = consulta(m_b.operacional, QStringLiteral("Select Placa from VEICULO where Placa=:Placa"), {Param{QStringLiteral("Placa"), placa}});
    if (p.rows.isEmpty())
        return;
    ds->cancel();
    abreVeiculo(placa.left(8));
}

// Resolves the owner typed for a vehicle. The key is brought to its final form, because the edit
// may have the CNPJ mask while a CPF was typed, and it is then looked up among the people. If
// found, the name is filled in and the focus goes to the driver; if not, the search by name is
// offered.
void TForm_Motorista::ProprietarioExit()
{
    ClientDataSet *ds = ClientDataSet_Veiculo;
    if (!ds->active() || !ds->isEditing())
        return;
    data::Field *f = ds->fieldByName(QStringLiteral("Proprietario"));
    // An owner left blank is not questioned here; Confirmar passes the key to ValidaVeiculo, which
    // decides.
    if (DocumentoVazio(f->asString()))
        return;
    const QString chave = ChaveDigitada(f->asString());
    if (chave != f->asString())
        f->setValue(chave);
    bool achou = false;
    const QString nome = nomeDaPessoa(chave, &achou);
    if (achou) {
        set(ds, "NomeProprietario", nome);
        if (QWidget *w = controle(QStringLiteral("DBEdit_Motorista")))
            w->setFocus();
        return;
    }
    if (ui::askYesNo(QStringLiteral("Proprietário não foi Encontrado, Deseja Pesquisar por Nome?")))
        PesquisaProprietarioClick();
}

// The same check for the driver, without ChaveDigitada, since this edit is given the CPF mask when
// the page is built. A blank driver is accepted and Confirmar clears the field.
void TForm_Motorista::MotoristaExit()
{
    ClientDataSet *ds = ClientDataSet_Veiculo;
    if (!ds->active() || !ds->isEditing())
        return;
    const QString chave = ds->fieldByName(QStringLiteral("Motorista"))->asString();
    if (DocumentoVazio(chave))
        return;
    bool achou = false;
    const QString nome = nomeDaPessoa(chave, &achou);
    if (achou) {
        set(ds, "NomeMotorista", nome);
        return;
    }
    if (ui::askYesNo(QStringLiteral("Motorista não foi Encontrado, Deseja Pesquisar por Nome?")))
        PesquisaMotoristaClick();
}

void TForm_Motorista::PesquisaProprietarioClick()
{
    QString nome;
    // The key is taken before the data set is tested, so the dialog opens even when no vehicle is
    // being edited; the choice is then discarded. An empty key means that the dialog was
    // cancelled.
    const QString chave = pesquisaMotoristaProprietario(QStringLiteral("Ambos"), QStringLiteral("Consulta de Proprietário - Motorista"), &nome).left(20);
    ClientDataSet *ds = ClientDataSet_Veiculo;
    if (chave.isEmpty() || !ds->active() || !ds->isEditing())
        return;
    set(ds, "Proprietario", chave);
    set(ds, "NomeProprietario", nome);
    // The chosen owner may be of the other kind than the one before, so the mask is changed to
    // match the new key.
    if (auto *e = qobject_cast<ui::DBEdit *>(controle(QStringLiteral("DBEdit_Proprietario"))))
        e->setEditMask(ChaveDeCpf(chave) ? kMascaraCpf : kMascaraCnpj);
}

void TForm_Motorista::PesquisaMotoristaClick()
{
    QString nome;
    const QString chave = pesquisaMotoristaProprietario(QStringLiteral("Motorista"), QStringLiteral("Consulta de Proprietário - Motorista"), &nome).left(20);
    if (chave.isEmpty())
        return;
    // A driver must be a natural person. A key with its dash at index 15 is a CNPJ, and it is
    // refused before the vehicle is touched.
    if (chave.size() >= 16 && chave.at(15) == u'-') {
        ui::showMessage(QStringLiteral("Este Registro não é válido para Motorista"));
        return;
    }
    ClientDataSet *ds = ClientDataSet_Veiculo;
    if (!ds->active() || !ds->isEditing())
        return;
    set(ds, "Motorista", chave);
    set(ds, "NomeMotorista", nome);
}

// Records when and by whom the row was changed. It writes fields, so the set must be in edit or
// insert, and it has to be called before post() for the stamp to be part of the same change.
void TForm_Motorista::carimba(ClientDataSet *ds)
{
    ds->fieldByName(QStringLiteral("UltimaAlteracao"))->setValue(dataHora());
    ds->fieldByName(QStringLiteral("Usuario"))->setValue(LoginDaSessao());
}

// Makes a vehicle active and leaves a line about it in the history. Both changes are sent by the
// same applyUpdates, after the user has agreed.
void TForm_Motorista::AtivarClick()
{
    ClientDataSet *ds = ClientDataSet_Veiculo;
    if (!ds->active() || ds->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja Ativar este Veículo?")))
        return;
    // A vehicle already being edited is not put into edit again. In that case the other changes
    // typed so far are posted and sent together with the activation, without the checks of
    // Confirmar.
    if (ds->state() == DataSetState::Browse)
        ds->edit();
    ClientDataSet *h = NovaLinhaDeHistorico(ds, DataEHoraDoServidor(m_b.coleta), ds->fieldByName(QStringLiteral("Motorista"))->value(),
                                            ds->fieldByName(QStringLiteral("NomeMotorista"))->value());
    set(h, "Observacao", ObservacaoDeAtivacao(LoginDaSessao()));
    // The history line is posted before the vehicle, because it is nested in the vehicle's row:
    // the detail has to be complete when the master is posted.
    h->post();
    set(ds, "VeiculoAtivo", QStringLiteral("SIM"));
    carimba(ds);
    ds->post();
    ds->applyUpdates(0);
    atualizaBotoes();
}

// Starts a new history line with the server's time and the vehicle's current driver, and opens the
// memo for it. The line is not posted here; GravaObservacaoClick finishes it.
void TForm_Motorista::NovaObservacaoClick()
{
    ClientDataSet *ds = ClientDataSet_Veiculo;
    if (!ds->active() || ds->isEmpty() || ds->state() == DataSetState::Insert)
        return;
    NovaLinhaDeHistorico(ds, DataEHoraDoServidor(m_b.coleta), ds->fieldByName(QStringLiteral("Motorista"))->value(),
                         ds->fieldByName(QStringLiteral("NomeMotorista"))->value());
    if (auto *memo = controle(QStringLiteral("DBMemo_Observacao"))) {
        // The memo may be locked because the line shown before belonged to another user, so it is
        // opened for the new line.
        static_cast<ui::DBMemo *>(memo)->setReadOnly(false);
        memo->setFocus();
    }
}

void TForm_Motorista::GravaObservacaoClick()
{
    ClientDataSet *ds = ClientDataSet_Veiculo;
    if (!ModoCadastro || !ds->active() || ds->isEmpty())
        return;
    ClientDataSet *h = ds->fieldByName(QStringLiteral("SQLDataSet_VeiculoHistorico"))->nestedDataSet();
    // Without a line in progress there is nothing to write, so a click on Gravar just after
    // loading a vehicle does nothing.
    if (!h->isEditing())
        return;
    // The text may still be only in the memo. It is committed before post(), or the line would be
    // stored without it.
    if (auto *memo = controle(QStringLiteral("DBMemo_Observacao")))
        if (auto *c = ui::DataControl::of(memo))
            c->commit();
    h->post();
    historicoGravado();
}

// After an observation is written or removed the user may deactivate the vehicle; the history
// goes to the server in every case.
void TForm_Motorista::historicoGravado()
{
    ClientDataSet *ds = ClientDataSet_Veiculo;
    ClientDataSet *h = ds->fieldByName(QStringLiteral("SQLDataSet_VeiculoHistorico"))->nestedDataSet();
    // The question is asked only for an active vehicle. If the answer is no, the block is skipped
    // and the observation is sent by the last test below.
    if (texto(ds, "VeiculoAtivo") == QLatin1String("SIM") && ui::askYesNo(QStringLiteral("Deseja Inativar este Veículo?"))) {
        if (ds->state() == DataSetState::Browse)
            ds->edit();
        set(ds, "VeiculoAtivo", QStringLiteral("NAO"));
        carimba(ds);
        ds->post();
        // Sends the vehicle as inactive together with the observation just posted. The line that
        // tells of the deactivation is added afterwards, so it leaves a pending change of its own.
        ds->applyUpdates(0);
        h = NovaLinhaDeHistorico(ds, DataEHoraDoServidor(m_b.coleta), ds->fieldByName(QStringLiteral("Motorista"))->value(),
                                 ds->fieldByName(QStringLiteral("NomeMotorista"))->value());
        set(h, "Observacao", ObservacaoDeInativacao(LoginDaSessao()));
        h->post();
    }
    // Sends what is still pending. After a deactivation that is the second history line; otherwise
    // it is the observation written or removed. With no changes the server is not called.
    if (ds->changeCount() > 0)
        ds->applyUpdates(0);
    atualizaBotoes();
}

// The history is read-only in consultation, like the vehicle it belongs to.
void TForm_Motorista::ExcluirHistoricoClick()
{
    ClientDataSet *ds = ClientDataSet_Veiculo;
    if (!ModoCadastro || !ds->active() || ds->isEmpty())
        return;
    ClientDataSet *h = ds->fieldByName(QStringLiteral("SQLDataSet_VeiculoHistorico"))->nestedDataSet();
    if (h->isEmpty())
        return;
    // A line can be removed only by the user who wrote it. The button is enabled for other users'
    // lines too, so this is where the rule is kept.
    if (!AutorDaObservacao(LoginDaSessao(), texto(h, "Usuario"))) {
        ui::showMessage(QStringLiteral("Esta Observação não foi cadastrada pelo Usuário ") + LoginDaSessao()
                        + QStringLiteral(" e não poderá ser Excluida do sistema "));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja Excluir esta Oboseervação?")))
        return;
    h->remove();
    // The removal is still local at this point; historicoGravado sends it and, as after a new
    // observation, may ask about deactivating the vehicle.
    historicoGravado();
}

// --- toolbar --------------------------------------------------------------------------------

void TForm_Motorista::Novo()
{
    // Tested here as well as on the button and on F5, so that a direct call in consultation does
    // not reach append(), which would throw.
    if (!ModoCadastro)
        return;
    if (naPessoa()) {
        ClientDataSet *ds = ClientDataSet_MotoristaProprietario;
        if (!ds->active() || ds->isEditing())
            return;
        // The page is changed before the row is added. The change may make the currentChanged
        // handler reload the person chosen in the search, and the new row must come after that.
        PageControl_Motorista->setCurrentIndex(1);
        ds->append();
        set(ds, "Ativo", QStringLiteral("SIM"));
        set(ds, "Cadastro", DataDoServidor(m_b.licenca));
        set(ds, "ProprietarioMotoristaAmbos", QStringLiteral("AMBOS"));
        set(ds, "UltimaAlteracao", dataHora());
        set(ds, "Usuario", LoginDaSessao());
        set(ds, "Cidade", QStringLiteral("SAO PAULO"));
        set(ds, "Uf", QStringLiteral("UF"));
        // The type starts as AMBOS, and TipoChange gives the CNPJ mask to each type but MOTORISTA,
        // so the mask set here agrees with it.
        if (auto *e = qobject_cast<ui::DBEdit *>(controle(QStringLiteral("DBEdit_CnpjCpf"))))
            e->setEditMask(kMascaraCnpj);
        if (QWidget *w = controle(QStringLiteral("DBComboBox_ProprietarioMotoristaAmbos")))
            w->setFocus();
    } else {
        ClientDataSet *ds = ClientDataSet_Veiculo;
        if (!ds->active() || ds->isEditing())
            return;
        PageControl_Veiculo->setCurrentIndex(1);
        ds->append();
        set(ds, "Cadastro", DataDoServidor(m_b.licenca));
        set(ds, "TitularRPA", QStringLiteral("MOTORISTA"));
        set(ds, "EntregaColeta", QStringLiteral("SIM"));
        set(ds, "ProprioParticular", QStringLiteral("PARTICULAR"));
        set(ds, "UltimaAlteracao", dataHora());
        set(ds, "Usuario", LoginDaSessao());
        set(ds, "Cidade", QStringLiteral("SAO PAULO"));
        set(ds, "Uf", QStringLiteral("UF"));
        // a new vehicle starts active, as the register lists only vehicles in use
        set(ds, "VeiculoAtivo", QStringLiteral("SIM"));
        if (QWidget *w = controle(QStringLiteral("DBEdit_Placa")))
            w->setFocus();
    }
    atualizaBotoes();
}

void TForm_Motorista::Confirmar()
{
    // F6 does not move the focus, so the field being typed in may not have reached the data set;
    // without this commit its last value would be missing from the check and the save.
    ui::commitDataControls(this);
    if (naPessoa()) {
        ClientDataSet *ds = ClientDataSet_MotoristaProprietario;
        if (!ds->active() || !ds->isEditing())
            return;
        // The key is checked before the stamp and the post. On a refusal the person stays in edit
        // with all that was typed, and the focus goes back to the key.
        const Recusa r = ValidaMotoristaProprietario(ds->fieldByName(QStringLiteral("CnpjCpf"))->asString());
        if (!r.ok()) {
            ui::showMessage(r.mensagem);
            if (QWidget *w = controle(QStringLiteral("DBEdit_CnpjCpf")))
                w->setFocus();
            return;
        }
        carimba(ds);
        ds->post();
        ds->applyUpdates(0);
    } else {
        ClientDataSet *ds = ClientDataSet_Veiculo;
        if (!ds->active() || !ds->isEditing())
            return;
        // PlacaExit normalizes the plate only when its field is left, so it is done again for a
        // save by key. An empty plate is left as it is for ValidaVeiculo to judge.
        const QString placa = NormalizaPlaca(ds->fieldByName(QStringLiteral("Placa"))->asString());
        if (!placa.isEmpty() && placa != ds->fieldByName(QStringLiteral("Placa"))->asString())
            set(ds, "Placa", placa);
        // The values are copied after the plate is normalized, so the rules see exactly what will
        // be stored.
        const VeiculoAGravar v{ds->fieldByName(QStringLiteral("Placa"))->asString(), ds->fieldByName(QStringLiteral("Proprietario"))->asString(),
                               ds->fieldByName(QStringLiteral("Motorista"))->asString()};
        const Recusa r = ValidaVeiculo(v, [this](const QString &k) { return existePessoa(k); });
        if (!r.ok()) {
            ui::showMessage(r.mensagem);
            // r.campo names the refused field, so Motorista leads to DBEdit_Motorista. The test
            // for the vehicle page is needed because some names, such as DBEdit_Uf, also exist on
            // the person page.
            for (const auto &[nome, w] : m_controles)
                if (nome == QStringLiteral("DBEdit_") + r.campo && PageControl_Veiculo->isAncestorOf(w))
                    w->setFocus();
            return;
        }
        // A driver field holding only an empty mask is stored as no value, so the punctuation
        // alone is not kept as if it were a key.
        if (DocumentoVazio(v.motorista))
            ds->fieldByName(QStringLiteral("Motorista"))->clear();
        carimba(ds);
        ds->post();
        ds->applyUpdates(0);
        // The check list is sent after the vehicle, so a new vehicle is already stored when its
        // check list arrives.
        if (shell::Config().ForcarCheckListSim && ClientDataSet_VeiculoCheckList->active()) {
            try {
                if (ClientDataSet_VeiculoCheckList->isEditing())
                    ClientDataSet_VeiculoCheckList->post();
                ClientDataSet_VeiculoCheckList->applyUpdates(0);
            } catch (const std::exception &) {
                // the vehicle is saved; its check list follows with the next save
            }
        }
    }
    atualizaBotoes();
}

// Drops the edit of the record on the open tab. On the vehicle tab the check list goes too, even
// if it was already posted locally, because it is edited as part of the vehicle. The other tab's
// edit is not touched.
void TForm_Motorista::Cancelar()
{
    ClientDataSet *ds = atual();
    if (ds->active() && ds->isEditing())
        ds->cancel();
    if (!naPessoa() && ClientDataSet_VeiculoCheckList->active())
        ClientDataSet_VeiculoCheckList->cancelUpdates();
    atualizaBotoes();
}

// Opens the driver's sheet for the current person or vehicle, using a sheet that is already open
// if there is one.
void TForm_Motorista::FichaDeMotoristaClick()
{
    const bool pessoa = naPessoa();
    // From a search page the selected row is loaded first, so the sheet shows what is marked in
    // the grid and not a record opened earlier.
    if (pessoa && PageControl_Motorista->currentIndex() == 0)
        CarregaMotorista();
    if (!pessoa && PageControl_Veiculo->currentIndex() == 0)
        CarregaVeiculo();
    ClientDataSet *ds = atual();
    if (!ds->active() || ds->isEmpty())
        return;
    QWidget *tela = nullptr;
    // Inside an MDI area the parent is the sub-window, and its parent holds the other screens,
    // where an open sheet is looked for. Without such parents the search is skipped and a new
    // sheet is made.
    if (auto *area = parentWidget() ? parentWidget()->parentWidget() : nullptr)
        for (QWidget *w : area->findChildren<QWidget *>())
            if (w->objectName() == QLatin1String("Form_FichaMotorista"))
                tela = w;
    if (!tela) {
        tela = ui::createScreen(QStringLiteral("TForm_FichaMotorista"));
        // The screen registry is asked first; if it gives nothing, the form is created directly.
        if (!tela)
            tela = new TForm_FichaMotorista;
        // A new sheet goes into the same MDI area as this screen, or becomes a window of its own
        // when there is none.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && sub->mdiArea())
            sub->mdiArea()->addSubWindow(tela)->show();
        else
            tela->show();
    } else {
        tela->showNormal();
        tela->raise();
    }
    // The registry returns a plain QWidget, so the type is tested before AbreLista is called. The
    // condition, the parameter name and the value must agree: a person is selected by CnpjCpf with
    // the prefix M, a vehicle by Placa with the prefix V.
    if (auto *ficha = qobject_cast<TForm_FichaMotorista *>(tela)) {
        if (pessoa)
            ficha->AbreLista(QStringLiteral("M.CnpjCpf=:CnpjCpf"), QStringLiteral("CnpjCpf"), ds->fieldByName(QStringLiteral("CnpjCpf"))->asString());
        else
            ficha->AbreLista(QStringLiteral("V.Placa=:Placa"), QStringLiteral("Placa"), ds->fieldByName(QStringLiteral("Placa"))->asString());
    }
}

} // namespace cv::registers
