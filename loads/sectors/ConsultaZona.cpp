/*
 * Looks up sectors by postal code, street or city and shows the answers in three tabs. The
 * constructor builds the widgets, binds one dataset to each grid and ties the boxes beside the
 * first two grids to the current row. The chosen radio button drives the rest: mudaTipo shows the
 * matching inputs, and PesquisarClick or PesquisarCidadeClick picks the statement and the
 * parameters. A code or street search fills two datasets with the same parameter, while a city
 * search fills only the third.
 */
#include "loads/sectors/ConsultaZona.h"

#include "loads/sectors/Consultas.h"
#include "loads/sectors/TeclasDaConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::loads::sectors {

namespace {

// Adds a read-only, labelled box to the form layout. Its parent is the screen at first; once the
// layout joins a tab's layout, Qt moves the box onto that tab's page.
QLineEdit *caixa(QWidget *pai, QFormLayout *form, const char *nome, const QString &rotulo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setMinimumWidth(170);
    form->addRow(rotulo, e);
    return e;
}

// Gives an empty text when the dataset has no field of that name, so a box goes blank instead of a
// null pointer being read.
QString campoDe(data::ClientDataSet &ds, const char *nome)
{
    const auto *f = ds.findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

} // namespace

TForm_ConsultaZona::TForm_ConsultaZona(remote::ConnectionBroker *licenca, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaZona"));
    setWindowTitle(QStringLiteral("Consulta de Setor para Zoneamento de Notas Fiscais"));
    // Closing the window deletes it with its datasets and widgets, so the form has to be created
    // with new and no pointer to it may be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    remote::ConnectionBroker *broker = shell::brokerDaTela(licenca, QStringLiteral("Licenca"));
    // The three datasets share broker and provider and differ only in the statement each search
    // hands them. They are children of the form and are freed with it.
    auto novo = [this, broker](const char *nome) {
        auto *ds = new data::ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(broker);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    ClientDataSet_CepBrasil = novo("ClientDataSet_CepBrasil");
    ClientDataSet_Logradouro = novo("ClientDataSet_Logradouro");
    ClientDataSet_Cidade = novo("ClientDataSet_Cidade");

    auto *raiz = new QVBoxLayout(this);
    auto *tipos = new QHBoxLayout;
    RadioButton_Cep = new QRadioButton(QStringLiteral("Cep"), this);
    RadioButton_Cep->setObjectName(QStringLiteral("RadioButton_Cep"));
    RadioButton_Rua = new QRadioButton(QStringLiteral("Rua"), this);
    RadioButton_Rua->setObjectName(QStringLiteral("RadioButton_Rua"));
    RadioButton_Cidade = new QRadioButton(QStringLiteral("Cidade+Uf"), this);
    RadioButton_Cidade->setObjectName(QStringLiteral("RadioButton_Cidade"));
    for (QRadioButton *r : {RadioButton_Cep, RadioButton_Rua, RadioButton_Cidade}) {
        tipos->addWidget(r);
        // A change of choice emits toggled twice, once for the button going off and once for the
        // one going on; the test makes mudaTipo run once. mudaTipo touches Edit_Pesquisa,
        // Button_Pesquisar and Panel_Cidade, which do not exist yet at this point, so no button
        // may be checked before they are created.
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado)
                mudaTipo();
        });
    }
    Edit_Pesquisa = new ui::MaskEdit(this);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    Edit_Pesquisa->setUpperCase(true);
    tipos->addWidget(Edit_Pesquisa, 1);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    tipos->addWidget(Button_Pesquisar);
    Panel_Cidade = new QWidget(this);
    Panel_Cidade->setObjectName(QStringLiteral("Panel_Cidade"));
    auto *cidade = new QHBoxLayout(Panel_Cidade);
    cidade->setContentsMargins(0, 0, 0, 0);
    Edit_Cidade = new QLineEdit(Panel_Cidade);
    Edit_Cidade->setObjectName(QStringLiteral("Edit_Cidade"));
    ComboBox_Uf = new QComboBox(Panel_Cidade);
    ComboBox_Uf->setObjectName(QStringLiteral("ComboBox_Uf"));
    // The item text itself is sent as the state parameter of the city query, so these entries must
    // stay the bare two-letter codes.
    for (const char *uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                           "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
        ComboBox_Uf->addItem(QLatin1String(uf));
    Button_PesquisarCidade = new QPushButton(QStringLiteral("Pesquisar"), Panel_Cidade);
    Button_PesquisarCidade->setObjectName(QStringLiteral("Button_PesquisarCidade"));
    cidade->addWidget(new QLabel(QStringLiteral("Cidade"), Panel_Cidade));
    cidade->addWidget(Edit_Cidade, 1);
    cidade->addWidget(ComboBox_Uf);
    cidade->addWidget(Button_PesquisarCidade);
    tipos->addWidget(Panel_Cidade, 2);
    Button_NovaPesquisa = new QPushButton(QStringLiteral("F2 - Nova Pesquisa"), this);
    Button_NovaPesquisa->setObjectName(QStringLiteral("Button_NovaPesquisa"));
    tipos->addWidget(Button_NovaPesquisa);
    raiz->addLayout(tipos);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Creates a tab holding one grid and stores the grid in the member passed by reference. It
    // returns the row layout so that the caller can put boxes to the right of the grid, with
    // stretch 3 against 1. Tabs are numbered in the order of these calls, and the searches select
    // them by index, so reordering the calls means changing the indexes too.
    auto pagina = [this](const QString &titulo, QTableView *&grade, data::ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas,
                         const char *nome) {
        auto *p = new QWidget(PageControl);
        auto *h = new QHBoxLayout(p);
        grade = shell::CriaGradeConsulta(p, ds, colunas, QLatin1String(nome));
        h->addWidget(grade, 3);
        PageControl->addTab(p, titulo);
        return h;
    };
    const QList<data::DataSetModel::Column> colunasDaRua{{QStringLiteral("Cep"), QStringLiteral("Cep"), 80, {}},
                                                         {QStringLiteral("Bairro"), QStringLiteral("Setor"), 180, {}},
                                                         {QStringLiteral("Tipo"), QStringLiteral("Tipo"), 50, {}},
                                                         {QStringLiteral("Nome"), QStringLiteral("Rua"), 260, {}}};
    // The field Bairro, which the statement takes from the SETOR table, appears under the caption
    // Setor; the field names must match the statement's columns, while the captions are free.
    QHBoxLayout *h1 = pagina(QStringLiteral("Setor Cep-Brasil"), DBGrid_CepBrasil, ClientDataSet_CepBrasil,
                             {{QStringLiteral("CepDoLogradouro"), QStringLiteral("Cep"), 80, {}},
                              {QStringLiteral("Bairro"), QStringLiteral("Setor"), 180, {}},
                              {QStringLiteral("TipoOficialDoLogradouro"), QStringLiteral("Tipo"), 80, {}},
                              {QStringLiteral("NomeOficialDoLogradouro"), QStringLiteral("Rua"), 260, {}}},
                             "DBGrid_CepBrasil");
    auto *f1 = new QFormLayout;
    Edit_BairroInicial = caixa(this, f1, "Edit_BairroInicial", QStringLiteral("Bairro Inicial"));
    Edit_BairroFinal = caixa(this, f1, "Edit_BairroFinal", QStringLiteral("Bairro Final"));
    Edit_CidadeCepBrasil = caixa(this, f1, "Edit_CidadeCepBrasil", QStringLiteral("Cidade"));
    h1->addLayout(f1, 1);
    QHBoxLayout *h2 = pagina(QStringLiteral("Setor-Logradouro"), DBGrid_Logradouro, ClientDataSet_Logradouro, colunasDaRua, "DBGrid_Logradouro");
    auto *f2 = new QFormLayout;
    Edit_Municipio = caixa(this, f2, "Edit_Municipio", QStringLiteral("Municipio"));
    Edit_MacroZona = caixa(this, f2, "Edit_MacroZona", QStringLiteral("Macro Zona"));
    Edit_Distrito = caixa(this, f2, "Edit_Distrito", QStringLiteral("Distrito"));
    Edit_Regiao = caixa(this, f2, "Edit_Regiao", QString::fromUtf8("Região"));
    Edit_RefMapa = caixa(this, f2, "Edit_RefMapa", QStringLiteral("Ref. Mapa"));
    h2->addLayout(f2, 1);
    pagina(QStringLiteral("Setor-Cidade"), DBGrid_Cidade, ClientDataSet_Cidade,
           {{QStringLiteral("CepDaLocalidade"), QStringLiteral("Cep"), 80, {}},
            {QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
            {QStringLiteral("Sigla"), QStringLiteral("Setor"), 70, {}},
            {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 200, {}},
            {QStringLiteral("Uf"), QStringLiteral("Uf"), 40, {}},
            {QStringLiteral("TipoDeLocalidade"), QStringLiteral("Localidade"), 90, {}}},
           "DBGrid_Cidade");
    raiz->addWidget(PageControl, 1);

    // The boxes follow the grid's current row through afterScroll. The handlers are set only after
    // the boxes have been created, because they write to them without testing the pointers.
    ClientDataSet_CepBrasil->afterScroll = [this](data::ClientDataSet &d) {
        Edit_BairroInicial->setText(campoDe(d, "BairroInicialDoLogradouro"));
        Edit_BairroFinal->setText(campoDe(d, "BairroFinalDoLogradouro"));
        // City and state share one box: CAMPINAS and SP are shown as "CAMPINAS SP".
        Edit_CidadeCepBrasil->setText(campoDe(d, "NomeOficialDaLocalidade") + u' ' + campoDe(d, "SiglaDaUf"));
    };
    ClientDataSet_Logradouro->afterScroll = [this](data::ClientDataSet &d) {
        Edit_Municipio->setText(campoDe(d, "Municipio"));
        Edit_MacroZona->setText(campoDe(d, "MACROZONA"));
        Edit_Distrito->setText(campoDe(d, "DISTRITO"));
        Edit_Regiao->setText(campoDe(d, "Regiao"));
        Edit_RefMapa->setText(campoDe(d, "REFGEO"));
    };
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_ConsultaZona::PesquisarClick);
    // Return starts the search from the code or street box; the city box has no such connection
    // and is searched through its own button.
    connect(Edit_Pesquisa, &QLineEdit::returnPressed, this, &TForm_ConsultaZona::PesquisarClick);
    connect(Button_PesquisarCidade, &QPushButton::clicked, this, &TForm_ConsultaZona::PesquisarCidadeClick);
    connect(Button_NovaPesquisa, &QPushButton::clicked, this, &TForm_ConsultaZona::NovaPesquisa);
    ComboBox_Uf->setCurrentText(QStringLiteral("AC"));
    // Checked last, when every widget that mudaTipo uses exists. This already triggers mudaTipo
    // through the toggled handler, and the direct call after it leaves the same state, since the
    // method can be repeated without harm.
    RadioButton_Cep->setChecked(true);
    mudaTipo();
    setMinimumSize(1000, 540);
}

// Brings the inputs in line with the checked button: the city panel and the single search box with
// its button are never shown together. The grids and the selected tab are left as they are.
void TForm_ConsultaZona::mudaTipo()
{
    const bool cidade = RadioButton_Cidade->isChecked();
    Panel_Cidade->setVisible(cidade);
    Edit_Pesquisa->setVisible(!cidade);
    Button_Pesquisar->setVisible(!cidade);
    // Only the code search is held to eight positions; an empty mask lets street names through.
    // The text is cleared afterwards, so nothing typed for the previous kind of search is carried
    // over.
    Edit_Pesquisa->setEditMask(RadioButton_Cep->isChecked() ? QStringLiteral("99999999") : QString());
    Edit_Pesquisa->clear();
}

// Runs the same value against the postal directory and then the street file. Each statement is a
// common join plus a condition on that source's own column, both using the parameter P0. Only the
// second query decides what follows: if it does not open, the method ends, and if it is empty, the
// message appears and the tab stays put, whatever the first query found.
void TForm_ConsultaZona::PesquisarClick()
{
    const bool porCep = RadioButton_Cep->isChecked();
    QString valor = Edit_Pesquisa->text().trimmed();
    // trimmed() clears only the ends, so blanks inside a code are taken out here: "01310 100"
    // becomes "01310100". A street is matched by its beginning: "AUGUSTA" becomes "AUGUSTA%". The
    // wildcard is added after the escaping so that it keeps its meaning, and an empty box gives
    // just "%", which matches every street that has a name.
    if (porCep)
        valor.remove(u' ');
    else
        valor = shell::EscapaLike(valor) + u'%';
    const QList<data::Param> p{{QStringLiteral("P0"), valor}};
    shell::AbreConsulta(*ClientDataSet_CepBrasil,
                        QLatin1String(consulta::ZonaCepBrasil) +
                            QLatin1String(porCep ? consulta::ZonaCepBrasilPorCep : consulta::ZonaCepBrasilPorRua),
                        p, QStringLiteral("Aguarde! Cep Brasil..."));
    const bool aberto = shell::AbreConsulta(*ClientDataSet_Logradouro,
                                            QLatin1String(consulta::ZonaGeomapas) +
                                                QLatin1String(porCep ? consulta::ZonaGeomapasPorCep : consulta::ZonaGeomapasPorRua),
                                            p, QStringLiteral("Aguarde! Pesquisando Arquivo de Setores..."));
    if (!aberto)
        return;
    if (ClientDataSet_Logradouro->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Endereço não Localizado no Cadastro..."));
        Edit_Pesquisa->setFocus();
        return;
    }
    // Index 1 is the street file's tab, the second one added by the constructor.
    PageControl->setCurrentIndex(1);
    DBGrid_Logradouro->setFocus();
}

// Searches the chosen state for cities whose name begins with the typed text. Edit_Cidade is a
// plain line edit, unlike the upper-casing Edit_Pesquisa, so the conversion happens here: "camp"
// is sent as "CAMP%". The statement joins cities to the branches serving them, so a city without a
// branch gives no row, and one served by two branches gives two.
void TForm_ConsultaZona::PesquisarCidadeClick()
{
    const bool aberto = shell::AbreConsulta(*ClientDataSet_Cidade, QLatin1String(consulta::ZonaCidade),
                                            {{QStringLiteral("P0"), ComboBox_Uf->currentText()},
                                             {QStringLiteral("P1"), shell::EscapaLike(Edit_Cidade->text().trimmed().toUpper()) + u'%'}},
                                            QStringLiteral("Aguarde! Pesquisando Arquivo de Cidades..."));
    if (!aberto)
        return;
    if (ClientDataSet_Cidade->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Cidade não Existe no Cadastro..."));
        Edit_Cidade->setFocus();
        return;
    }
    PageControl->setCurrentIndex(2);
}

// Only moves the focus to the input of the current kind of search; the typed text and the results
// stay.
void TForm_ConsultaZona::NovaPesquisa()
{
    if (RadioButton_Cidade->isChecked())
        Edit_Cidade->setFocus();
    else
        Edit_Pesquisa->setFocus();
}

// F2 counts only without modifiers and is handled before the keys shared by the sector screens. No
// dataset or extra keys are passed to teclaDaConsulta here, and the base class receives just the
// events it did not take.
void TForm_ConsultaZona::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        NovaPesquisa();
        return;
    }
    if (!teclaDaConsulta(this, e, nullptr, 0, 0))
        QWidget::keyPressEvent(e);
}

} // namespace cv::loads::sectors
