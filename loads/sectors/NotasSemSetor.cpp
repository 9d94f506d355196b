/*
 * Shows two lists side by side, bills without a sector and the sectors to choose from, and puts
 * sectors on the bills through two server calls. The first showing of the window loads both lists.
 * After that both buttons work from the current row of the bill list: one walks down the bills and
 * lets the server choose, the other gives one bill the sector on which the second list stands. The
 * server is called first and the row in memory is changed only after it has answered, so the list
 * follows what was stored. The configuration copied at construction decides the filter, the
 * variant sent to the server and what saving by hand asks and leaves behind.
 */
#include "loads/sectors/NotasSemSetor.h"

#include "loads/sectors/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::loads::sectors {

namespace {

// A column that the query did not return reads as empty text instead of failing, so callers treat
// a missing column and an empty one alike.
QString campo(data::ClientDataSet *ds, const char *nome)
{
    const auto *f = ds->findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

// The values are positional and must follow the field order of ConfiguracaoNotasSemSetor. This one
// binds no :Bairro, sends variant 0, refuses a bill without key and keeps a saved bill in the
// list.
const ConfiguracaoNotasSemSetor RoteirizarNovamente{"Form_RoteirizarNovamente", consulta::CondicaoRoteirizarNovamente, false, 0, false, false};
// The opposite choices: :Bairro is bound, variant 1 is sent, a bill without key raises a question,
// and a saved bill leaves the list.
const ConfiguracaoNotasSemSetor SetorizarNotas{"Form_SetorizarNotas", consulta::CondicaoSetorizarNotas, true, 1, true, true};

} // namespace

NotasSemSetor::NotasSemSetor(const ConfiguracaoNotasSemSetor &config, remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_config(config), m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QLatin1String(config.objectName));
    setWindowTitle(QStringLiteral("Notas sem setor"));
    // Closing deletes the window together with its datasets and widgets, so it must be created
    // with new, and a pointer to it is dead once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto novoDataSet = [this](const char *nome) {
        auto *ds = new data::ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(m_operacional);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    ClientDataSet_Notas = novoDataSet("ClientDataSet_Notas");
    ClientDataSet_Setor = novoDataSet("ClientDataSet_Setor");

    auto *raiz = new QVBoxLayout(this);
    // Two fields sound alike here: BairroDestinatario is the recipient's district, while Bairro
    // holds the name of the sector and is shown under the title "Setor". poeNaLinha writes the
    // latter.
    DBGrid_Notas = shell::CriaGradeConsulta(this, ClientDataSet_Notas,
                                            {{QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 80, {}},
                                             {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 170, {}},
                                             {QStringLiteral("Destinatario"), QStringLiteral("Destinatário"), 170, {}},
                                             {QStringLiteral("Endereco"), QString::fromUtf8("Endereço"), 150, {}},
                                             {QStringLiteral("BairroDestinatario"), QStringLiteral("Bairro"), 100, {}},
                                             {QStringLiteral("CepDestinatario"), QStringLiteral("Cep"), 70, {}},
                                             {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 110, {}},
                                             {QStringLiteral("Uf"), QStringLiteral("Uf"), 30, {}},
                                             {QStringLiteral("Bairro"), QStringLiteral("Setor"), 140, {}}},
                                            QStringLiteral("DBGrid_Notas"));
    raiz->addWidget(DBGrid_Notas, 3);
    auto *linhaTotal = new QHBoxLayout;
    Label_TotalDeRegistros = new QLabel(this);
    Label_TotalDeRegistros->setObjectName(QStringLiteral("Label_TotalDeRegistros"));
    linhaTotal->addWidget(Label_TotalDeRegistros);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    linhaTotal->addWidget(ProgressBar, 1);
    raiz->addLayout(linhaTotal);

    auto *baixo = new QHBoxLayout;
    DBGrid_Setor = shell::CriaGradeConsulta(this, ClientDataSet_Setor,
                                            {{QStringLiteral("TipoDeSetor"), QStringLiteral("Tipo"), 50, {}},
                                             {QStringLiteral("CodigoDoSetor"), QStringLiteral("Setor"), 70, {}},
                                             {QStringLiteral("Bairro"), QStringLiteral("Nome do Setor"), 260, {}}},
                                            QStringLiteral("DBGrid_Setor"));
    baixo->addWidget(DBGrid_Setor, 2);
    auto *direita = new QVBoxLayout;
    auto *localizar = new QGroupBox(QStringLiteral("Localizar Setor"), this);
    auto *caixas = new QVBoxLayout(localizar);
    Edit_Setor = new QLineEdit(localizar);
    Edit_Setor->setObjectName(QStringLiteral("Edit_Setor"));
    Edit_Nome = new QLineEdit(localizar);
    Edit_Nome->setObjectName(QStringLiteral("Edit_Nome"));
    caixas->addWidget(new QLabel(QStringLiteral("Setor"), localizar));
    caixas->addWidget(Edit_Setor);
    caixas->addWidget(new QLabel(QStringLiteral("Nome"), localizar));
    caixas->addWidget(Edit_Nome);
    direita->addWidget(localizar);
    auto botao = [this, direita](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        direita->addWidget(b);
        return b;
    };
    BitBtn_Setorizar = botao("BitBtn_Setorizar", QStringLiteral("   Setorizar   "));
    BitBtn_Gravar = botao("BitBtn_Gravar", QStringLiteral("Gravar"));
    BitBtn_Fechar = botao("BitBtn_Fechar", QStringLiteral("&Fechar"));
    direita->addStretch();
    baixo->addLayout(direita, 1);
    raiz->addLayout(baixo, 2);

    connect(BitBtn_Setorizar, &QPushButton::clicked, this, &NotasSemSetor::BitBtn_SetorizarClick);
    connect(BitBtn_Gravar, &QPushButton::clicked, this, &NotasSemSetor::BitBtn_GravarClick);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // The search runs at each change of the text, by code from one box and by name from the other.
    connect(Edit_Setor, &QLineEdit::textChanged, this, [this](const QString &t) { localizaSetor(QStringLiteral("CodigoDoSetor"), t); });
    connect(Edit_Nome, &QLineEdit::textChanged, this, [this](const QString &t) { localizaSetor(QStringLiteral("Bairro"), t); });
    setMinimumSize(1000, 600);
}

void NotasSemSetor::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A show event also comes when the window is hidden and shown again. The flag keeps the loaded
    // rows and the cursor in that case, and it is set before loading so that a show event during
    // the load cannot start a second one.
    if (!m_aberta) {
        m_aberta = true;
        abreListas();
    }
}

void NotasSemSetor::abreListas()
{
    QList<data::Param> params{{QStringLiteral("Filial"), shell::Config().Filial}};
    // The parameter goes along only with the condition that names it, so that the parameters match
    // the placeholders of the assembled SQL.
    if (m_config.listaSetorNaoDefinido)
        params.append({QStringLiteral("Bairro"), QStringLiteral("SETOR NAO DEFINIDO")});
    shell::AbreConsulta(*ClientDataSet_Notas,
                        QLatin1String(consulta::NotasSemSetor) + QLatin1String(m_config.condicao) +
                            QLatin1String(consulta::NotasSemSetorDaFilial) + QLatin1String(consulta::OrdemNotasSemSetor),
                        params);
    shell::AbreConsulta(*ClientDataSet_Setor, QLatin1String(consulta::SetoresParaEscolher), {});
    Label_TotalDeRegistros->setText(QStringLiteral("Total de Registros : %1").arg(ClientDataSet_Notas->recordCount()));
}

// Moves the sector list to a row that begins with the typed text, whatever its case: "cen" can
// stop at "CENTRO". Blank text or a closed list leaves the cursor where it is. The row reached
// matters beyond display, because BitBtn_GravarClick assigns the sector under this cursor.
void NotasSemSetor::localizaSetor(const QString &campoDoSetor, const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || !ClientDataSet_Setor->active())
        return;
    ClientDataSet_Setor->locate(campoDoSetor, t, data::LocateOptions(data::LocateOption::CaseInsensitive) | data::LocateOption::PartialKey);
}

// Writes key and sector name into the current bill, so the caller must have placed the cursor
// first. Merging the change log makes the edit part of the base data, which leaves no pending
// change behind.
void NotasSemSetor::poeNaLinha(const QString &chave, const QString &bairro)
{
    // the list shows what the server stored; nothing of it is sent back
    data::ClientDataSet *ds = ClientDataSet_Notas;
    ds->edit();
    ds->fieldByName(QStringLiteral("ChaveDoSetor"))->setAsString(chave);
    ds->fieldByName(QStringLiteral("Bairro"))->setAsString(bairro);
    ds->post();
    ds->mergeChangeLog();
}

// Runs from the current row to the last one and leaves the rows above it alone. With 10 bills and
// the cursor on row 4 the server is called for rows 4 to 10, and the bar goes from 0 straight to
// 4.
void NotasSemSetor::BitBtn_SetorizarClick()
{
    data::ClientDataSet *ds = ClientDataSet_Notas;
    if (!ds->active() || ds->isEmpty())
        return;
    const int total = ds->recordCount();
    ProgressBar->setRange(0, total);
    ProgressBar->setValue(0);
    for (int n = ds->recNo(); n <= total; ++n) {
        ds->setRecNo(n);
        QString r;
        // One failure ends the run. Bills already done keep their sector, and the cursor stays on
        // the bill that failed, so pressing the button again resumes there.
        try {
            r = m_operacional->appServer()
                    .call(QStringLiteral("SetorizaConhecimento"),
                          {remote::Arg(campo(ds, "FilialLancamento")), remote::Arg(campo(ds, "Controle")), remote::Arg(m_config.variante)})
                    .toString();
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
            return;
        }
        // the server stored the key unless it answered the undefined sector
        const QString bairro = r.mid(10).trimmed();
        // The answer is a key of fixed width, 10 characters, followed by the name. "12", eight
        // blanks and "CENTRO" give key "12" and name "CENTRO". For the undefined sector the row
        // keeps its old values.
        if (bairro != QLatin1String("SETOR NAO DEFINIDO"))
            poeNaLinha(r.left(10).trimmed(), bairro);
        ProgressBar->setValue(n);
        QApplication::processEvents();
    }
}

// Gives the current bill the sector under the cursor of the other list; without a row in both
// lists it does nothing. A bill that already has a key is changed without a question. In the
// configuration that refuses bills without key, Setorizar can supply that key first.
void NotasSemSetor::BitBtn_GravarClick()
{
    data::ClientDataSet *ds = ClientDataSet_Notas;
    if (!ds->active() || ds->isEmpty() || !ClientDataSet_Setor->active() || ClientDataSet_Setor->isEmpty())
        return;
    const QString chave = campo(ClientDataSet_Setor, "ChaveDoSetor");
    const QString nome = campo(ClientDataSet_Setor, "Bairro");
    if (campo(ds, "ChaveDoSetor").trimmed().isEmpty()) {
        if (!m_config.perguntaAntesDeGravar) {
            ui::showMessage(QStringLiteral("Nota sem setor"));
            return;
        }
        if (!ui::askYesNo(QStringLiteral("Confirma a Inclusao do Setor : ") + nome + QStringLiteral(" \r\rPara esta Nota ?")))
            return;
    }
    // The row is touched only after this call returns; when it throws, the message is shown and
    // the list stays as it was.
    try {
        m_operacional->appServer().call(QStringLiteral("AtribuiSetorAoConhecimento"),
                                        {remote::Arg(campo(ds, "FilialLancamento")), remote::Arg(campo(ds, "Controle")),
                                         remote::Arg(chave), remote::Arg(m_config.variante)});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // The removal concerns the list in memory, and merging the log keeps it from remaining as a
    // pending deletion. The return is needed: after the removal the cursor no longer stands on
    // this bill, and poeNaLinha would write the sector into another one.
    if (m_config.saiDaListaAoGravar) {
        ds->remove();
        ds->mergeChangeLog();
        return;
    }
    poeNaLinha(chave, nome);
}

TForm_RoteirizarNovamente::TForm_RoteirizarNovamente(remote::ConnectionBroker *operacional, QWidget *parent)
    : NotasSemSetor(RoteirizarNovamente, operacional, parent)
{
}

TForm_SetorizarNotas::TForm_SetorizarNotas(remote::ConnectionBroker *operacional, QWidget *parent)
    : NotasSemSetor(SetorizarNotas, operacional, parent)
{
}

} // namespace cv::loads::sectors
