/*
 * Finds a bill by branch, series and number, lists its occurrences and asks the server to reverse
 * the chosen one. Pesquisar works in two steps: ClientDataSet_Cnh fetches the bill, and the key
 * found there drives the query behind ClientDataSet_Ocorrencia. Estornar takes its arguments from
 * the current row of that second dataset, which the previous and next buttons also move. The
 * reversal itself happens on the server; the screen only drops the row from memory. Whenever the
 * second dataset is opened, closed or loses a row, atualizaBotoes has to run, or the reversal
 * button shows a stale state.
 */
#include "delivery/occurrences/EstornoOcorrencia.h"

#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/occurrences/BarraDasTelas.h"
#include "delivery/occurrences/ConsultasDeLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

// Accented captions are decoded as UTF-8; through QLatin1String each accented letter would come
// out as two characters.
QString u8e(const char *s) { return QString::fromUtf8(s); }

QLineEdit *edicao(QWidget *pai, const char *nome, const QString &texto, int largura)
{
    auto *e = new QLineEdit(texto, pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaximumWidth(largura);
    return e;
}

} // namespace

// The datasets and the remote calls all use m_operacional instead of the argument, so they go
// through the same broker.
TForm_EstornoOcorrencia::TForm_EstornoOcorrencia(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_EstornoOcorrencia"));
    setWindowTitle(u8e("Estorno de Ocorrência"));
    // Closing the window also deletes it, so it must be created with new, and no plain pointer to
    // it may be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_Cnh = new data::ClientDataSet(this);
    ClientDataSet_Cnh->setObjectName(QStringLiteral("ClientDataSet_Cnh"));
    ClientDataSet_Cnh->setRemoteServer(m_operacional);
    ClientDataSet_Cnh->setProviderName(QStringLiteral("DataSetProvider_ConsultaCnh"));
    ClientDataSet_Ocorrencia = new data::ClientDataSet(this);
    ClientDataSet_Ocorrencia->setObjectName(QStringLiteral("ClientDataSet_Ocorrencia"));
    ClientDataSet_Ocorrencia->setRemoteServer(m_operacional);
    ClientDataSet_Ocorrencia->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_Fechar = botaoDaBarra(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    ToolButton_Anterior = botaoDaBarra(barra, "ToolButton_Anterior", QStringLiteral("<"));
    ToolButton_Proximo = botaoDaBarra(barra, "ToolButton_Proximo", QStringLiteral(">"));
    ToolButton_Estorno = botaoDaBarra(barra, "ToolButton_Estorno", u8e("Estorno de Ocorrência"));
    ToolButton_Ajuda = botaoDaBarra(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    raiz->addWidget(barra);

    auto *busca = new QHBoxLayout;
    ComboBox_Tipo = new QComboBox(this);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    ComboBox_Tipo->addItem(QStringLiteral("CONHECIMENTO"));
    Edit_Filial = edicao(this, "Edit_Filial", shell::Config().Filial.trimmed(), 40);
    Edit_Serie = edicao(this, "Edit_Serie", QStringLiteral("UNI"), 70);
    Edit_Conhecimento = edicao(this, "Edit_Conhecimento", {}, 110);
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    busca->addWidget(ComboBox_Tipo);
    busca->addWidget(new QLabel(QStringLiteral("Filial"), this));
    busca->addWidget(Edit_Filial);
    busca->addWidget(new QLabel(u8e("Série"), this));
    busca->addWidget(Edit_Serie);
    busca->addWidget(new QLabel(QStringLiteral("Conhecimento"), this));
    busca->addWidget(Edit_Conhecimento);
    busca->addWidget(BitBtn_Pesquisar);
    busca->addStretch(1);
    raiz->addLayout(busca);

    raiz->addWidget(new QLabel(u8e("Ocorrências"), this));
    // Two columns are headed "Série": SerieDaNota belongs to the invoice, Serie to the delivery
    // list. Filial is the list's branch as well; the occurrence's own branch is in
    // FilialOcorrencia, which the grid does not show but Estornar sends.
    DBGrid_Ocorrencia = shell::CriaGradeConsulta(this, ClientDataSet_Ocorrencia,
                                                 {{QStringLiteral("NotaFiscal"), QStringLiteral("NF/CTRC"), 80, {}},
                                                  {QStringLiteral("SerieDaNota"), u8e("Série"), 40, {}},
                                                  {QStringLiteral("DataDaOcorrencia"), u8e("Data Ocorrência"), 90, QStringLiteral("dd/mm/yyyy")},
                                                  {QStringLiteral("Descricao"), u8e("Descrição"), 240, {}},
                                                  {QStringLiteral("SituacaoDaOcorrencia"), u8e("Situação"), 150, {}},
                                                  {QStringLiteral("Solucionada"), QStringLiteral("Solucionada"), 70, {}},
                                                  {QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                                  {QStringLiteral("Serie"), u8e("Série"), 50, {}},
                                                  {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("RE"), 80, {}}},
                                                 QStringLiteral("DBGrid_Ocorrencia"));
    raiz->addWidget(DBGrid_Ocorrencia, 1);
    resize(980, 480);

    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // This button and the next one are not switched by atualizaBotoes, so they can be clicked
    // before the first search; hence the test for an open dataset.
    connect(ToolButton_Anterior, &QToolButton::clicked, this, [this] { if (ClientDataSet_Ocorrencia->active()) ClientDataSet_Ocorrencia->prior(); });
    connect(ToolButton_Proximo, &QToolButton::clicked, this, [this] { if (ClientDataSet_Ocorrencia->active()) ClientDataSet_Ocorrencia->next(); });
    connect(ToolButton_Estorno, &QToolButton::clicked, this, &TForm_EstornoOcorrencia::Estornar);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_EstornoOcorrencia::Pesquisar);
    connect(Edit_Conhecimento, &QLineEdit::returnPressed, this, &TForm_EstornoOcorrencia::Pesquisar);
    atualizaBotoes();
}

void TForm_EstornoOcorrencia::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    QTimer::singleShot(0, Edit_Conhecimento, [this] { Edit_Conhecimento->setFocus(); });
}

void TForm_EstornoOcorrencia::atualizaBotoes()
{
    // The order of the two tests counts: a closed dataset is not asked whether it is empty.
    ToolButton_Estorno->setEnabled(ClientDataSet_Ocorrencia->active() && !ClientDataSet_Ocorrencia->isEmpty());
}

void TForm_EstornoOcorrencia::Pesquisar()
{
    QString numero = Edit_Conhecimento->text().trimmed();
    if (!numero.isEmpty()) {
        try {
            // Adding 0 keeps the value and the 8 is the width to fill with zeros, so 1234 becomes
            // 00001234 in the field and in the search. An empty field skips this step and is sent
            // empty.
            numero = shell::IncrementaComZeros(numero, 0, 8);
            Edit_Conhecimento->setText(numero);
        } catch (const shell::ErroDeConversao &) {
            // the search goes on with the text as typed
            ui::showMessage(u8e("Digite somente Número..."));
        }
    }
    try {
        // The call hands the search keys to the server, and the result is then read through the
        // provider by open(). The dataset is closed first so that open() fetches again instead of
        // keeping the bill of the last search.
        ClientDataSet_Cnh->close();
        m_operacional->appServer().call(QStringLiteral("ConsultaCnh"),
                                        {Edit_Filial->text().trimmed(), Edit_Serie->text().trimmed(), numero});
        ClientDataSet_Cnh->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // Closed once the bill query has succeeded and before its result is tested, so an unknown bill
    // does not leave another bill's occurrences in the grid.
    ClientDataSet_Ocorrencia->close();
    atualizaBotoes();
    if (ClientDataSet_Cnh->isEmpty()) {
        ui::showMessage(u8e("Conhecimento não Cadastrado"));
        Edit_Conhecimento->setFocus();
        return;
    }
    shell::MostraProcessa(u8e("Aguarde! Pesquisando Ocorrência com Nota Fiscal"));
    // The bill's key comes from the record found, not from the typed fields. The third parameter
    // is the session's branch, matched against the branch that posted the occurrence, so those
    // posted elsewhere are not listed, even if the user typed another branch to find the bill.
    const bool aberto = shell::AbreConsulta(
        *ClientDataSet_Ocorrencia, QString::fromUtf8(consulta::OcorrenciasParaEstorno),
        {{QStringLiteral("FilialLancamento"), ClientDataSet_Cnh->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed()},
         {QStringLiteral("Controle"), ClientDataSet_Cnh->fieldByName(QStringLiteral("Controle"))->asString().trimmed()},
         {QStringLiteral("Filial"), shell::Config().Filial.trimmed()}});
    // The wait notice goes before any return or message below, so it cannot stay on the screen.
    shell::FechaProcessa();
    atualizaBotoes();
    if (!aberto)
        return;
    if (ClientDataSet_Ocorrencia->isEmpty()) {
        ui::showMessage(u8e("Não Existe Ocorrência para este Conhecimento"));
        Edit_Conhecimento->setFocus();
        return;
    }
    DBGrid_Ocorrencia->setFocus();
}

void TForm_EstornoOcorrencia::Estornar()
{
    data::ClientDataSet *ds = ClientDataSet_Ocorrencia;
    if (!ds->active() || ds->isEmpty())
        return;
    const auto tx = [ds](const char *c) { return ds->fieldByName(QLatin1String(c))->asString().trimmed(); };
    const QString filial = shell::Config().Filial.trimmed();
    // An occurrence with no delivery list has a null Filial from the left join, read here as empty
    // text, and is treated as the session's own. In a session of branch 01, an empty value becomes
    // 01 and goes on, while 02 is refused.
    const QString filialDaLista = tx("Filial").isEmpty() ? filial : tx("Filial");
    if (filialDaLista != filial) {
        ui::showMessage(u8e("Impossível Estornar....Esta Ocorrência esta em uma RE que não pertence a esta Filial"));
        return;
    }
    if (!ui::askYesNo(u8e("Estorna esta Ocorrência?")))
        return;
    try {
        // The list's key is sent as it was read, empty when there is no list, and not with the
        // branch filled in above. The last two arguments identify the occurrence. A false answer
        // ends quietly, while a remote error brings its own message.
        const bool ok = m_operacional->appServer()
                            .call(QStringLiteral("EstornarOcorrencia"),
                                  {tx("FilialLancamento"), tx("Controle"), tx("Filial"), tx("Serie"), tx("RelacaoDeEntrega"),
                                   tx("FilialOcorrencia"), tx("Lancamento")})
                            .toBool();
        if (!ok)
            return;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    ui::showMessage(u8e("Ocorrência Estornada com Sucesso..."));
    // on the screen only: the other invoice rows of the occurrence stay until the next search
    ds->remove();
    // Makes the removal part of the base data, so it is not kept as a pending change; the server
    // has already done its side.
    ds->mergeChangeLog();
    // The row removed may have been the last one, in which case the button must go off.
    atualizaBotoes();
    Edit_Conhecimento->setFocus();
}

void TForm_EstornoOcorrencia::keyPressEvent(QKeyEvent *e)
{
    // Handled keys reach the accept() at the end, while others go to the base class and return
    // before it. The capture branch is empty because the call in its condition has already done
    // the work. Escape can still reach accept() because Qt defers the deletion that close() asks
    // for.
    if (e->key() == Qt::Key_Escape) {
        close();
    } else if (e->key() == Qt::Key_F10) {
        ToolButton_Anterior->click();
    } else if (e->key() == Qt::Key_F11) {
        ToolButton_Proximo->click();
    } else if (capturaPelaTecla(this, e)) {
    } else {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

} // namespace cv::delivery
