/*
 * Runs the screen that prints delivery efficiency per branch. The constructor builds the controls,
 * loads the branch list and sets the period from the server's date. Imprimir then reads the
 * filters, opens the selection in ClientDataSet_Rel when needed, and turns its packet into rows
 * that are sorted and previewed. m_filial, m_inicio and m_fim remember which filters the open
 * selection was made with, so they must change together with it.
 */
#include "delivery/reports/EficienciaPorFilial.h"

#include "delivery/occurrences/BarraDasTelas.h"
#include "delivery/reports/ConsultasDeEficiencia.h"
#include "delivery/reports/PorFilial.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::delivery {

namespace ef = eficiencia;

namespace {



} // namespace

TForm_EficienciaPorFilial::TForm_EficienciaPorFilial(remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QStringLiteral("Form_EficienciaPorFilial"));
    setWindowTitle(QStringLiteral("Eficiencia de Entrega Por Filial"));
    // Closing the window deletes it together with its child controls and dataset, so no pointer to
    // it may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Rel = new data::ClientDataSet(this);
    ClientDataSet_Rel->setObjectName(QStringLiteral("ClientDataSet_Rel"));
    ClientDataSet_Rel->setRemoteServer(m_licenca);
    ClientDataSet_Rel->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    // Imprimir compares the chosen text with this exact word to mean every branch, so both must
    // change together.
    ComboBox_Filial->addItem(QStringLiteral("TODAS"));
    DateEdit_Inicial = campoDeData(this, "DateEdit_Inicial");
    DateEdit_Final = campoDeData(this, "DateEdit_Final");
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    ComboBox_Ordem->addItems({QStringLiteral("EMBARQUE"), QStringLiteral("FRETE"), QStringLiteral("VOLUMES"), QStringLiteral("PESO"),
                              QStringLiteral("VALOR DA NOTA")});
    grade->addWidget(new QLabel(QStringLiteral("Filial"), this), 0, 0);
    grade->addWidget(ComboBox_Filial, 0, 1, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Periodo"), this), 1, 0);
    grade->addWidget(DateEdit_Inicial, 1, 1);
    grade->addWidget(DateEdit_Final, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Ordem"), this), 2, 0);
    grade->addWidget(ComboBox_Ordem, 2, 1, 1, 2);
    raiz->addLayout(grade);
    ProgressBar_Progresso = new QProgressBar(this);
    ProgressBar_Progresso->setObjectName(QStringLiteral("ProgressBar_Progresso"));
    ProgressBar_Progresso->setValue(0);
    raiz->addWidget(ProgressBar_Progresso);
    auto *botoes = new QHBoxLayout;
    BitBtn_Imprimir = botaoDaTela(this, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Ajuda = botaoDaTela(this, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = botaoDaTela(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    botoes->addStretch(1);
    for (QPushButton *b : {BitBtn_Imprimir, BitBtn_Ajuda, BitBtn_Fechar})
        botoes->addWidget(b);
    raiz->addLayout(botoes);
    resize(480, 200);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_EficienciaPorFilial::Imprimir);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);

    // The branch list uses its own dataset, released when the constructor ends, so
    // ClientDataSet_Rel is left unopened for Imprimir. If the query fails, TODAS stays the only
    // choice.
    data::ClientDataSet filiais;
    filiais.setRemoteServer(m_licenca);
    filiais.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (shell::AbreConsulta(filiais, QString::fromUtf8(ef::consultas::FiliaisPorFilial), {}))
        for (filiais.first(); !filiais.eof(); filiais.next()) {
            const QString filial = filiais.field(0)->asString().trimmed();
            // The code must come first: Imprimir takes the first two characters back as the
            // branch, so "01 - CENTRO" yields "01".
            ComboBox_Filial->addItem(filial + QStringLiteral(" - ") + filiais.field(1)->asString().trimmed());
            if (filial == shell::Config().Filial)
                ComboBox_Filial->setCurrentIndex(ComboBox_Filial->count() - 1);
        }
    // The workstation's date is only the fallback for when the server call fails. With the server
    // at 20 March the period opens as 5 to 20 March.
    QDate hoje = QDate::currentDate();
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    DateEdit_Final->setDate(hoje);
    DateEdit_Inicial->setDate(hoje.addDays(-15));
}

void TForm_EficienciaPorFilial::Imprimir()
{
    const QString filial = ComboBox_Filial->currentText() == QLatin1String("TODAS") ? QStringLiteral("%")
                                                                                     : ComboBox_Filial->currentText().left(2);
    const QDate inicio = DateEdit_Inicial->date(), fim = DateEdit_Final->date();
    QDate hoje;
    QDateTime agora;
    // Both values are fetched on each print, even when the selection is reused: agora goes into a
    // new selection, hoje into the report. If either call fails nothing is printed.
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
        agora = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // The sort order is not part of this test, because sorting happens on the rows read further
    // down; choosing another order reprints without a new query.
    if (!ClientDataSet_Rel->active() || filial != m_filial || inicio != m_inicio || fim != m_fim) {
        const ef::Selecao s = ef::selecaoPorFilial(filial, inicio, fim, agora);
        ClientDataSet_Rel->close();
        if (!shell::AbreConsulta(*ClientDataSet_Rel, s.sql, s.params, QStringLiteral("Selecionando registros. Aguarde...")))
            return;
        // Recorded only after the open succeeded, so a failed selection is never taken for the one
        // these filters describe.
        m_filial = filial;
        m_inicio = inicio;
        m_fim = fim;
    }
    if (ClientDataSet_Rel->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há movimento no período informado."));
        return;
    }
    QList<ef::LinhaPorFilial> linhas = ef::linhasPorFilial(ClientDataSet_Rel->data());
    ef::ordenaPorFilial(linhas, ComboBox_Ordem->currentText());
    ProgressBar_Progresso->setMaximum(int(linhas.size()));
    print::previewPages(ef::relatorioPorFilial(linhas, inicio, fim, hoje));
    ProgressBar_Progresso->setValue(0);
}


void registraTelaDeEficienciaPorFilial()
{
    // The registry builds the screen without arguments, so its broker is the one brokerDaTela
    // gives for a null pointer and the name Licenca.
    ui::registerScreen(QStringLiteral("TForm_EficienciaPorFilial"), [] { return new TForm_EficienciaPorFilial; });
}

} // namespace cv::delivery
