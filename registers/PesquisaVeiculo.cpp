/*
 * Searches vehicles by type, plate, driver name or type plus delivery status, works out the status
 * of the vehicles found and shows them with their notes. PesquisarClick opens one query whose
 * result already has columns for the delivery data, then walks the rows and overwrites those
 * columns with what CalculaSituacao returns. The current row of ClientDataSet_Veiculos is the
 * shared state: the history grid, the print, the note and the details dialog all work on it. The
 * print function set for the whole process is copied into a window when that window is built.
 */
#include "registers/PesquisaVeiculo.h"

#include <utility>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/PesquisasFrota.h"
#include "registers/RegrasFrota.h"
#include "registers/RelatoriosFrota.h"
#include "shell/ConsultaComum.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <tuple>

namespace cv::registers {

namespace {
// Holds the one print function of the process. Being a local static, it is built on first use, so
// a caller running during static initialisation still finds it ready. It starts as a function that
// does nothing.
ImpressaoDaRelacaoDeEntrega &impressaoPadrao()
{
    static ImpressaoDaRelacaoDeEntrega f = [](const QString &, const QString &, const QString &) {};
    return f;
}
} // namespace

// Installs `f` and returns the function it replaces, so a caller can put the earlier one back
// afterwards. An empty `f` is turned into the do-nothing function; the stored one can therefore be
// called without a test, where calling an empty std::function would throw.
ImpressaoDaRelacaoDeEntrega defineImpressaoDaRelacaoDeEntrega(ImpressaoDaRelacaoDeEntrega f)
{
    return std::exchange(impressaoPadrao(), f ? std::move(f) : [](const QString &, const QString &, const QString &) {});
}

ImpressaoDaRelacaoDeEntrega impressaoDaRelacaoDeEntrega() { return impressaoPadrao(); }

using data::ClientDataSet;

namespace {
// The columns Filial, Serie, RelacaoDeEntrega, Emissao, Status and QtdeSaidas are placeholders:
// they borrow other vehicle columns only so that the result has fields under those names, and
// PesquisarClick overwrites them. Until then they hold plates, a chassis and an axle count. The
// left joins keep vehicles that have no driver or no type. The trailing space matters, because the
// condition is appended directly to this text.
const QString kConsulta = QStringLiteral(
    "Select V.Rastreado,V.QuatidadeDeEixos QtdeSaidas, V.Placa,V.Motorista,V.ProprioParticular, M.Nome, M.Celular,M.Telefone,VT.Descricao Tipo, "
    "V.Placa Filial, V.Placa Serie,V.Placa RelacaoDeEntrega, V.Placa Emissao, V.Chassi Status,V.VeiculoAtivo,V.Cadastro CadastroVeiculo, V.Ano,"
    "V.Cor,V.Certificado,V.Registro,V.Cidade,V.Uf,V.CapacidadeCubica,V.VencimentoDocumento, V.FilialEntregaColeta, V.SituacaoGeralDoVeiculo,"
    "M.Cadastro CadastroMotorista, M.TipoDeEndereco,M.Endereco,M.Numero,M.Bairro,M.Cidade CidadeMotorista,M.Uf UfMotorista,M.Cep CepMotorista,"
    "M.Cnh,M.ValidadeDaCnh,M.CnhCategoria,M.RgOrgaoEmissor,M.RgUf, M.Acidente,M.AcidenteQuantidade,M.Assalto,M.AssaltoQuantidade from Veiculo V "
    "left join MotoristaProprietario M on (V.Motorista=M.CnpjCpf) left join VeiculoTipo VT on (V.Tipo=VT.Tipo) ");
}

// Builds the window in an order that matters in places: the data set exists before the grids and
// lambdas that use it, and the type lists and the server date are read at the end through the
// connection chosen here.
TForm_PesquisaVeiculo::TForm_PesquisaVeiculo(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(brokerComercial(comercial))
{
    setObjectName(QStringLiteral("Form_PesquisaVeiculo"));
    setWindowTitle(QStringLiteral("Pesquisa Avançada de Veículo"));
    // Closing deletes the window, so it has to be created with new and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Veiculos = new ClientDataSet(this);
    ClientDataSet_Veiculos->setObjectName(QStringLiteral("ClientDataSet_Veiculos"));
    ClientDataSet_Veiculos->setRemoteServer(m_comercial);
    ClientDataSet_Veiculos->setProviderName(QStringLiteral("DataSetProvider_VeiculoConsulta"));

    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Pesquisar por")));
    ComboBox_PesquisarPor = new QComboBox;
    ComboBox_PesquisarPor->setObjectName(QStringLiteral("ComboBox_PesquisarPor"));
    ComboBox_PesquisarPor->addItems({QStringLiteral("Tipo de Veículo"), QStringLiteral("Placa do Veículo"), QStringLiteral("Nome do Motorista"),
                                     QStringLiteral("Tipo Veículo + Status")});
    linha->addWidget(ComboBox_PesquisarPor);
    auto *paineis = new QStackedWidget;
    ComboBox_Tipo = new QComboBox;
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    Edit_Placa = new QLineEdit;
    Edit_Placa->setObjectName(QStringLiteral("Edit_Placa"));
    Edit_Motorista = new QLineEdit;
    Edit_Motorista->setObjectName(QStringLiteral("Edit_Motorista"));
    auto *combinado = new QWidget;
    auto *ch = new QHBoxLayout(combinado);
    ch->setContentsMargins(0, 0, 0, 0);
    ComboBox_TipoStatus = new QComboBox;
    ComboBox_TipoStatus->setObjectName(QStringLiteral("ComboBox_TipoStatus"));
    ComboBox_Status = new QComboBox;
    ComboBox_Status->setObjectName(QStringLiteral("ComboBox_Status"));
    ComboBox_Status->addItems({QStringLiteral("Vazio"), QStringLiteral("+ 50 % Entregue"), QStringLiteral("Carregado"), QStringLiteral("Nunca Carregou"),
                               QStringLiteral("Inativo")});
    ch->addWidget(ComboBox_TipoStatus);
    ch->addWidget(ComboBox_Status);
    // The fourth page is a plain widget, so the focus given to it on a change of search kind is
    // passed on to its first list.
    combinado->setFocusProxy(ComboBox_TipoStatus);
    // The pages go in the same order as the entries of ComboBox_PesquisarPor, because the entry's
    // index is used directly as the page index. PesquisarClick tests the same numbers 0 to 3, so a
    // new or moved entry has to be changed in all three places.
    for (QWidget *w : {static_cast<QWidget *>(ComboBox_Tipo), static_cast<QWidget *>(Edit_Placa), static_cast<QWidget *>(Edit_Motorista), combinado})
        paineis->addWidget(w);
    linha->addWidget(paineis, 1);
    auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    linha->addWidget(pesquisar);
    raiz->addLayout(linha);
    auto *dias = new QHBoxLayout;
    dias->addWidget(new QLabel(QStringLiteral("Mostrar quantidade de saidas nos últimos ")));
    SpinEdit_Dias = new QSpinBox;
    SpinEdit_Dias->setObjectName(QStringLiteral("SpinEdit_Dias"));
    SpinEdit_Dias->setRange(1, 3650);
    SpinEdit_Dias->setValue(30);
    dias->addWidget(SpinEdit_Dias);
    dias->addWidget(new QLabel(QStringLiteral("dias")));
    dias->addStretch(1);
    raiz->addLayout(dias);
    // The click handler further down knows the columns by position: Placa is 1 and
    // RelacaoDeEntrega is 7, counting from 0. Inserting or moving a column means changing those
    // numbers too.
    DBGrid_Veiculos = shell::CriaGradeConsulta(this, ClientDataSet_Veiculos,
                                               {{QStringLiteral("Status"), QStringLiteral("Status do Veículo"), 120, {}},
                                                {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                                {QStringLiteral("Nome"), QStringLiteral("Motorista"), 200, {}},
                                                {QStringLiteral("Celular"), QStringLiteral("Celular"), 110, {}},
                                                {QStringLiteral("ProprioParticular"), QStringLiteral("Veículo"), 90, {}},
                                                {QStringLiteral("Tipo"), QStringLiteral("Tipo"), 120, {}},
                                                {QStringLiteral("Emissao"), QStringLiteral("Saída em"), 80, {}},
                                                {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("R.E"), 70, {}},
                                                {QStringLiteral("QtdeSaidas"), QStringLiteral("Q.S"), 40, {}}},
                                               QStringLiteral("DBGrid_Veiculos"));
    raiz->addWidget(DBGrid_Veiculos, 2);
    raiz->addWidget(new QLabel(QStringLiteral("Últimas Anotações para o Veículo")));
    DBGrid_Historico = new QTableView(this);
    DBGrid_Historico->setObjectName(QStringLiteral("DBGrid_Historico"));
    auto *modelo = new data::DataSetModel(DBGrid_Historico);
    modelo->setColumns({{QStringLiteral("Usuario"), QStringLiteral("Usuário"), 100, {}},
                        {QStringLiteral("DataEHoraDaObs"), QStringLiteral("Data e Hora"), 130, QStringLiteral("dd/mm/yyyy hh:nn")},
                        {QStringLiteral("Observacao"), QStringLiteral("Observação"), 400, {}}});
    DBGrid_Historico->setModel(modelo);
    raiz->addWidget(DBGrid_Historico, 1);
    auto *navegador = new QHBoxLayout;
    // Finds the notes of the current vehicle at the moment of the click, since the nested set
    // depends on the row. It gives null when the search is closed, has no rows or lacks the nested
    // field.
    const auto historico = [this]() -> ClientDataSet * {
        data::Field *f = ClientDataSet_Veiculos->active() ? ClientDataSet_Veiculos->findField(QStringLiteral("SQLDataSet_VeiculoHistorico")) : nullptr;
        return f && !ClientDataSet_Veiculos->isEmpty() ? f->nestedDataSet() : nullptr;
    };
    for (const auto &[nome, texto, passo] : {std::tuple{"SpeedButton_HistoricoPrimeiro", "|<", 0}, std::tuple{"SpeedButton_HistoricoAnterior", "<", 1},
                                            std::tuple{"SpeedButton_HistoricoProximo", ">", 2}, std::tuple{"SpeedButton_HistoricoUltimo", ">|", 3}}) {
        auto *b = new QPushButton(QString::fromLatin1(texto));
        b->setObjectName(QString::fromLatin1(nome));
        b->setFixedWidth(36);
        navegador->addWidget(b);
        // The lambda takes its own copies of `historico` and `passo`, as it runs long after this
        // loop and the constructor have ended.
        connect(b, &QPushButton::clicked, this, [historico, passo = passo] {
            ClientDataSet *h = historico();
            if (!h)
                return;
            passo == 0 ? h->first() : passo == 1 ? h->prior() : passo == 2 ? h->next() : h->last();
        });
    }
    navegador->addStretch(1);
    raiz->addLayout(navegador);
    auto *botoes = new QHBoxLayout;
    const auto botao = [&](const char *nome, const char *texto, void (TForm_PesquisaVeiculo::*slot)()) {
        auto *b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
    };
    botao("BitBtn_RE", "R.E", &TForm_PesquisaVeiculo::RelacaoDeEntregaClick);
    botao("BitBtn_Placa", "Placa", &TForm_PesquisaVeiculo::PlacaClick);
    botao("BitBtn_IncluirObservacao", "Incluir Observação no Veículo", &TForm_PesquisaVeiculo::IncluirObservacaoClick);
    botoes->addStretch(1);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    botoes->addWidget(fechar);
    raiz->addLayout(botoes);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(pesquisar, &QPushButton::clicked, this, &TForm_PesquisaVeiculo::PesquisarClick);
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, [paineis](int i) {
        paineis->setCurrentIndex(i);
        paineis->currentWidget()->setFocus();
    });
    // "Placa" and "R.E" are links in the list
    connect(DBGrid_Veiculos, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 1)
            PlacaClick();
        else if (i.column() == 7)
            RelacaoDeEntregaClick();
    });
    // Each vehicle row carries its own nested history, so the model has to be pointed at another
    // set whenever the current row moves. With no row it gets null instead of the nested set of a
    // row that is gone.
    connect(ClientDataSet_Veiculos, &ClientDataSet::scrolled, this, [this, modelo] {
        data::Field *f = ClientDataSet_Veiculos->findField(QStringLiteral("SQLDataSet_VeiculoHistorico"));
        modelo->setDataSet(f && !ClientDataSet_Veiculos->isEmpty() ? f->nestedDataSet() : nullptr);
    });

    // Only this list gets the entry for all types, which puts it at index 0; PesquisarClick reads
    // index 0 as no filter. The list used together with the status has no such entry, so that
    // search always names a type.
    ComboBox_Tipo->addItem(QStringLiteral("Todos"));
    for (const data::Row &r : consulta(m_comercial, QStringLiteral("Select * from VeiculoTipo order by Descricao")).rows) {
        // The item starts with the trimmed first column, and PesquisarClick takes the first three
        // characters back as the key. "001-Truck" gives "001"; the scheme relies on the code
        // filling exactly three characters.
        const QString item = r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed();
        ComboBox_Tipo->addItem(item);
        ComboBox_TipoStatus->addItem(item);
    }
    // The date comes from a server rather than this machine, so the period and the expiry check do
    // not depend on the local clock. The second connection is asked only when the first one
    // throws; an exception from the second leaves the constructor.
    try {
        m_hoje = DataDoServidor(brokerAcesso(nullptr));
    } catch (const std::exception &) {
        m_hoje = DataDoServidor(m_comercial);
    }
    // This is a copy: setting another print function later does not change windows that are
    // already open.
    imprimeRelacaoDeEntrega = impressaoDaRelacaoDeEntrega();
    resize(980, 640);
}

// Runs in three passes: open the query with the chosen condition, fill in the status row by row,
// then drop the rows that do not fit the chosen status. The status is not a column of the query,
// so it can only be filtered after it has been worked out.
void TForm_PesquisaVeiculo::PesquisarClick()
{
    ClientDataSet *ds = ClientDataSet_Veiculos;
    ds->close();
    // The conditions use different parameter names, so those of the previous search are removed
    // before the new one is bound.
    ds->params().clear();
    const int por = ComboBox_PesquisarPor->currentIndex();
    QString condicao;
    // With the first entry chosen no branch applies, the condition stays empty and every vehicle
    // is listed.
    if (por == 0 && ComboBox_Tipo->currentIndex() > 0) {
        condicao = QStringLiteral(" where VT.Tipo=:Tipo ");
        ds->setParam(QStringLiteral("Tipo"), ComboBox_Tipo->currentText().left(3));
    } else if (por == 1) {
        condicao = QStringLiteral(" where V.Placa=:Placa ");
        ds->setParam(QStringLiteral("Placa"), NormalizaPlaca(Edit_Placa->text()));
    } else if (por == 2) {
        condicao = QStringLiteral(" where M.Nome like :Nome ") + QLatin1String(shell::ClausulaEscape);
        // The wildcards are added after the escaping, so only these two act as wildcards: "silva"
        // becomes "%SILVA%". An empty box leaves "%%", which matches any driver name but still
        // leaves out vehicles without a driver, whose name is null.
        ds->setParam(QStringLiteral("Nome"), u'%' + shell::EscapaLike(Edit_Motorista->text().trimmed().toUpper()) + u'%');
    } else if (por == 3) {
        condicao = QStringLiteral(" where VT.Tipo=:Tipo ");
        ds->setParam(QStringLiteral("Tipo"), ComboBox_TipoStatus->currentText().left(3));
    }
    ds->setCommandText(kConsulta + condicao);
    // A false result with the set still open means the query ran and found nothing, which is what
    // the message says. If the set is not open, nothing more is shown here.
    if (!shell::AbreComEspera(*ds, QStringLiteral("Aguarde! Pesquisando Veículos..."))) {
        if (ds->active())
            ui::showMessage(QStringLiteral("Veículo não Locãlizado!"));
        return;
    }
    // the placeholders are filled here and never go back
    for (int i = 0; i < ds->fieldCount(); ++i)
        ds->field(i)->setRequired(false);
    // The walk below uses the current row as its cursor while processEvents delivers user input. A
    // click in the grid would move that row and the values would land in the wrong vehicle, so the
    // grid stays disabled until the walk ends, on the error path as well.
    DBGrid_Veiculos->setEnabled(false);
    shell::MostraProcessa(QStringLiteral("Aguarde! Verificando Status dos Veículo..."));
    // The first day of the period in which departures are counted: with 30 days and a server date
    // of 31 March it is 1 March.
    const QDate desde = m_hoje.addDays(-SpinEdit_Dias->value());
    const QString escolhido = ComboBox_Status->currentText();
    QStringList fora;
    for (ds->first(); !ds->eof(); ds->next()) {
        SituacaoDoVeiculo s;
        try {
            // Asks the server for each vehicle in turn, so the time taken grows with the number of
            // rows found.
            s = CalculaSituacao(m_comercial, texto(ds, "Placa"), texto(ds, "VeiculoAtivo"), desde);
        } catch (const data::RemoteError &e) {
            // rows left half done would show the query's placeholders (the plate as list number)
            ds->close();
            shell::FechaProcessa();
            DBGrid_Veiculos->setEnabled(true);
            ui::showMessage(e.message());
            return;
        }
        // The plate is only noted here. Removing the row now would shift the rows under the walk,
        // and the following next() could pass over one. The noted row keeps its placeholders,
        // which does no harm as it is removed below.
        if (por == 3 && s.status != escolhido) {
            fora << texto(ds, "Placa");
            continue;
        }
        ds->edit();
        ds->fieldByName(QStringLiteral("QtdeSaidas"))->setValue(s.qtdeSaidas);
        // Every placeholder is overwritten, including those without a result: an empty value is
        // stored as null, so a vehicle with no delivery list does not show its plate in that
        // column. The fields were made not required above so that post accepts these nulls.
        for (const auto &[campo, valor] : {std::pair{"Filial", s.filial}, std::pair{"Serie", s.serie},
                                          std::pair{"RelacaoDeEntrega", s.relacaoDeEntrega}, std::pair{"Emissao", s.emissao},
                                          std::pair{"Status", s.status}})
            ds->fieldByName(QString::fromLatin1(campo))->setValue(valor.isEmpty() ? QVariant() : QVariant(valor));
        ds->post();
        // Lets the window repaint between rows, since the loop holds the interface thread until
        // the last vehicle.
        QApplication::processEvents();
    }
    // the combined choice lists only the vehicles in the chosen status
    for (const QString &placa : fora)
        if (ds->locate(QStringLiteral("Placa"), placa))
            ds->remove();
    shell::FechaProcessa();
    DBGrid_Veiculos->setEnabled(true);
    // The walk and the removals leave the current row elsewhere; the list starts at its top again.
    ds->first();
}

void TForm_PesquisaVeiculo::RelacaoDeEntregaClick()
{
    ClientDataSet *ds = ClientDataSet_Veiculos;
    // The tests run left to right, so the field is read only when there is a row to read. An empty
    // RelacaoDeEntrega is what the search leaves for a vehicle without a delivery list.
    if (!ds->active() || ds->isEmpty() || texto(ds, "RelacaoDeEntrega").isEmpty()) {
        ui::showMessage(QStringLiteral("Veículo não possui Relação de Entrega para ser Impressa!"));
        return;
    }
    shell::MostraProcessa(QStringLiteral("Aguarde! Imprimindo Relação de Entrega..."));
    // These three values were written by the search over the query's placeholders; together they
    // identify the delivery list to print.
    imprimeRelacaoDeEntrega(texto(ds, "Filial"), texto(ds, "Serie"), texto(ds, "RelacaoDeEntrega"));
    shell::FechaProcessa();
}

void TForm_PesquisaVeiculo::PlacaClick()
{
    ClientDataSet *ds = ClientDataSet_Veiculos;
    if (!ds->active() || ds->isEmpty() || texto(ds, "Placa").isEmpty()) {
        ui::showMessage(QStringLiteral("Não há nenhum Veículo selecionado para esta consulta!"));
        return;
    }
    // The dialog borrows this window's data set and reads its current row. It lives on the stack
    // and runs modally, so it is gone before this method returns and cannot outlive the set.
    TForm_PesquisaAvancadaVeiculoMotorista dlg(ds, m_hoje, this);
    ui::runModal(dlg);
}

void TForm_PesquisaVeiculo::IncluirObservacaoClick()
{
    ClientDataSet *ds = ClientDataSet_Veiculos;
    // Without a current row there is no vehicle to attach a note to, and the click is ignored
    // without a message.
    if (!ds->active() || ds->isEmpty())
        return;
    IncluiObservacaoNoVeiculo(texto(ds, "Placa"), texto(ds, "Motorista"), texto(ds, "Nome"));
}

void TForm_PesquisaVeiculo::keyPressEvent(QKeyEvent *e)
{
    // A key that was taken for the capture stops here; any other goes to the base class, which
    // keeps the usual handling.
    if (capturaNoCtrlK(this, e))
        return;
    QWidget::keyPressEvent(e);
}

void TForm_PesquisaAvancadaVeiculoMotorista::keyPressEvent(QKeyEvent *e)
{
    if (capturaNoCtrlK(this, e))
        return;
    QDialog::keyPressEvent(e);
}

// Shows one row of a data set that it does not own: `veiculos` must stay alive as long as the
// dialog. The labels are built from one table of field names, and Atualiza fills them from the
// current row.
TForm_PesquisaAvancadaVeiculoMotorista::TForm_PesquisaAvancadaVeiculoMotorista(ClientDataSet *veiculos, const QDate &hoje, QWidget *parent)
    : QDialog(parent), m_veiculos(veiculos), m_hoje(hoje)
{
    setObjectName(QStringLiteral("Form_PesquisaAvancadaVeiculoMotorista"));
    setWindowTitle(QStringLiteral("Dados do Veículo & Motorista"));
    auto *g = new QGridLayout(this);
    // Pairs of field name and caption. The field name serves to read the value, to name the label
    // and to find it through rotulo. Atualiza colours VencimentoDocumento, Acidente, Assalto and
    // the two quantity fields without testing for null, so those entries have to stay in the
    // table.
    const std::pair<const char *, const char *> campos[] = {
        {"Placa", "Placa"}, {"Tipo", "Tipo "}, {"VencimentoDocumento", "Validade Doc."}, {"Ano", "Ano Fabricação"},
        {"CapacidadeCubica", "Metragem Cubica"}, {"SituacaoGeralDoVeiculo", "Situação Geral"}, {"Cidade", "Cidade"}, {"Uf", "UF"},
        {"FilialEntregaColeta", "Filial do Veículo"}, {"Motorista", "C.P.F"}, {"Nome", "Motorista"}, {"Endereco", "Endereço"},
        {"Bairro", "Bairro"}, {"CidadeMotorista", "Cidade"}, {"Cnh", "CNH"}, {"ValidadeDaCnh", "Vencto"}, {"Acidente", "Já sofreu Acidente"},
        {"AcidenteQuantidade", "Quantas Vezes"}, {"Assalto", "Já foi Assaltado"}, {"AssaltoQuantidade", "Quantas Vezes"},
        {"ProprioParticular", "Pro/Part"}, {"Telefone", "Telefone"}, {"Rastreado", "Rastr."}};
    // Two fields share a grid row, each using a caption column and a value column. Field 5,
    // SituacaoGeralDoVeiculo, goes to row 5 / 2 = 2, with its caption in column 2 and its value in
    // column 3.
    int i = 0;
    for (const auto &[campo, rotulo] : campos) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label_") + QString::fromLatin1(campo));
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), this), i / 2, (i % 2) * 2);
        g->addWidget(l, i / 2, (i % 2) * 2 + 1);
        m_rotulos.append({QString::fromLatin1(campo), l});
        ++i;
    }
    auto *obs = new QPushButton(QStringLiteral("Incluir Observação no Veículo"), this);
    obs->setObjectName(QStringLiteral("BitBtn_IncluirObservacao"));
    // After 23 fields `i` is 23, so the button takes row 12, directly below the last field in row
    // 11, across all four columns.
    g->addWidget(obs, i / 2 + 1, 0, 1, 4);
    connect(obs, &QPushButton::clicked, this,
            [this] { IncluiObservacaoNoVeiculo(texto(m_veiculos, "Placa"), texto(m_veiculos, "Motorista"), texto(m_veiculos, "Nome")); });
    // The signal reports later moves only, so the row that is already current is shown by the
    // direct call after it. The connection ends with the dialog, while the data set lives on.
    connect(m_veiculos, &ClientDataSet::scrolled, this, &TForm_PesquisaAvancadaVeiculoMotorista::Atualiza);
    Atualiza();
}

// Looks the label up by field name and returns null for a name that is not in the table.
QLabel *TForm_PesquisaAvancadaVeiculoMotorista::rotulo(const QString &campo) const
{
    for (const auto &[c, l] : m_rotulos)
        if (c == campo)
            return l;
    return nullptr;
}

// Fills all labels from the current row, then colours the ones that call for attention: red for a
// warning, blue otherwise. The colour is set on every call, as the labels are reused from row to
// row.
void TForm_PesquisaAvancadaVeiculoMotorista::Atualiza()
{
    for (const auto &[campo, l] : m_rotulos) {
        // A field the query does not bring leaves its label empty. Dates are shown as day, month
        // and year without the time; other values use the field's own text, trimmed.
        const data::Field *f = m_veiculos->findField(campo);
        const QVariant v = f ? f->value() : QVariant();
        l->setText(v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                                                          : f ? f->asString().trimmed() : QString());
    }
    const auto cor = [](QLabel *l, bool azul) { l->setStyleSheet(azul ? QStringLiteral("color: blue") : QStringLiteral("color: red")); };
    const data::Field *venc = m_veiculos->findField(QStringLiteral("VencimentoDocumento"));
    // Blue needs both the field and a date that has not expired on the server date given to the
    // dialog; a missing field gives red.
    cor(rotulo(QStringLiteral("VencimentoDocumento")), venc && !DocumentoVencido(venc->value().toDate(), m_hoje));
    // The answer decides the colour of its quantity as well. Only the exact text "SIM" gives red;
    // an empty or any other answer counts as no and gives blue.
    for (const auto &[resposta, qtde] : {std::pair{"Acidente", "AcidenteQuantidade"}, std::pair{"Assalto", "AssaltoQuantidade"}}) {
        const bool sim = texto(m_veiculos, resposta) == QLatin1String("SIM");
        cor(rotulo(QString::fromLatin1(resposta)), !sim);
        cor(rotulo(QString::fromLatin1(qtde)), !sim);
    }
}

} // namespace cv::registers
