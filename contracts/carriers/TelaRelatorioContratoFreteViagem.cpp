/*
 * Lets the user pick two branches and an issue period, searches the matching trip contracts and
 * passes them to the report printer. The constructor builds the controls and fills both branch
 * lists over the operational connection. Imprimir reads the controls back, turns each result row
 * into a report line and takes the report's time from the server over the licence connection.
 * Remote errors end up as messages and leave the screen open for another try.
 */
#include "contracts/carriers/TelaRelatorioContratoFreteViagem.h"
#include "platform/ui/DateEdit.h"

#include "contracts/carriers/RelatorioContratoFreteViagem.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/PainelDePesquisa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::contracts::carriers {

using registers::t;

// The registry creates the screen without arguments, so both pointers may arrive null;
// registers::conexao receives each one together with the server it is meant for.
TForm_RelatorioContratoFreteViagem::TForm_RelatorioContratoFreteViagem(remote::ConnectionBroker *operacional,
                                                                       remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    // Closing also destroys the object, whether by button, Escape or window frame, so no pointer
    // to the screen may be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form_RelatorioContratoFreteViagem"));
    setWindowTitle(QStringLiteral("Relatorio de Contrato de Frete de Viagem"));
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    Button_Imprimir = registers::novoBotao(this, "Button_Imprimir", QStringLiteral("Imprimir"));
    auto *ajuda = registers::novoBotao(this, "Button_Ajuda", QStringLiteral("Ajuda"));
    Button_Fechar = registers::novoBotao(this, "Button_Fechar", QStringLiteral("&Fechar"));
    barra->addWidget(Button_Imprimir);
    barra->addWidget(ajuda);
    barra->addStretch(1);
    barra->addWidget(Button_Fechar);
    v->addLayout(barra);
    connect(Button_Imprimir, &QPushButton::clicked, this, &TForm_RelatorioContratoFreteViagem::Imprimir);
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);

    auto *form = new QFormLayout;
    ComboBox_FilialOrigem = new QComboBox(this);
    ComboBox_FilialOrigem->setObjectName(QStringLiteral("ComboBox_FilialOrigem"));
    ComboBox_FilialDestino = new QComboBox(this);
    ComboBox_FilialDestino->setObjectName(QStringLiteral("ComboBox_FilialDestino"));
    QStringList filiais{QLatin1String(TodasFiliais)};
    // When the branch query fails, the error is shown and both lists hold just the entry for all
    // branches, so the screen still opens.
    try {
        // The code must stay first in the entry: code "01" with sigla "ABC" becomes "01 ABC", and
        // Imprimir cuts the code back out of that text.
        for (const data::Row &r : registers::consulta(m_operacional, QStringLiteral("Select Filial, Sigla From FILIAL")).rows)
            filiais << r.value(0).toString().trimmed() + u' ' + r.value(1).toString().trimmed();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // The entry for all branches is first in the list and therefore the one selected when the
    // screen opens.
    ComboBox_FilialOrigem->addItems(filiais);
    ComboBox_FilialDestino->addItems(filiais);
    DateEdit_Inicial = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Inicial->setObjectName(QStringLiteral("DateEdit_Inicial"));
    DateEdit_Final = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Final->setObjectName(QStringLiteral("DateEdit_Final"));
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    form->addRow(QStringLiteral("Filial de Origem"), ComboBox_FilialOrigem);
    form->addRow(QStringLiteral("Filial de Destino"), ComboBox_FilialDestino);
    form->addRow(t("Emissão Inicial"), DateEdit_Inicial);
    form->addRow(t("Emissão Final"), DateEdit_Final);
    v->addLayout(form);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setVisible(false);
    v->addWidget(ProgressBar);
    v->addStretch(1);
    resize(520, 240);
}

void TForm_RelatorioContratoFreteViagem::Imprimir()
{
    // These two flags shape both the statement and its parameters below. A condition added to one
    // must be matched in the other, or a placeholder is left without a value.
    const bool comOrigem = ComboBox_FilialOrigem->currentText() != QLatin1String(TodasFiliais);
    const bool comDestino = ComboBox_FilialDestino->currentText() != QLatin1String(TodasFiliais);
    data::Params p = shell::parametrosDoPeriodo(DateEdit_Inicial->date(), DateEdit_Final->date(), QStringLiteral("Inicio"), QStringLiteral("Fim"));
    p << data::Param{QStringLiteral("Cancelado"), QStringLiteral("CANCELADO")};
    // The first two characters of the entry are the branch code: "01 ABC" sends "01".
    if (comOrigem)
        p << data::Param{QStringLiteral("Filial"), ComboBox_FilialOrigem->currentText().left(2)};
    if (comDestino)
        p << data::Param{QStringLiteral("FilialDestino"), ComboBox_FilialDestino->currentText().left(2)};
    // Either hook may be unset, so each is tested before it is called.
    ui::ScreenHooks &hooks = ui::screenHooks();
    RelatorioDeViagem r;
    try {
        if (hooks.showWait)
            hooks.showWait(QStringLiteral("Aguarde! Pesquisando Contratos"));
        const data::DataPacket linhas = registers::consulta(m_operacional, consultaDoRelatorioDeViagem(comOrigem, comDestino), p);
        // The wait notice goes away before the message for an empty result or the progress bar
        // appears.
        if (hooks.hideWait)
            hooks.hideWait();
        // An empty result ends here: nothing is printed and the progress bar has not been shown
        // yet.
        if (linhas.rows.isEmpty()) {
            ui::showMessage(t(MsgSemMovimento));
            return;
        }
        // One step per row: with 40 rows, each line moves the bar by a fortieth.
        ProgressBar->setMaximum(int(linhas.rows.size()));
        ProgressBar->setValue(0);
        ProgressBar->setVisible(true);
        // Columns are read by position, so the select list of consultaDoRelatorioDeViagem and
        // these indexes must change together. Positions 6 and 7 are not used here.
        for (const data::Row &row : linhas.rows) {
            LancamentoDoRelatorio l;
            l.filial = row.value(0).toString();
            l.serie = row.value(1).toString();
            l.contrato = row.value(2).toString();
            l.filialDestino = row.value(3).toString();
            l.emissao = row.value(4).toDateTime();
            l.placa = row.value(5).toString();
            l.nomeMotorista = row.value(8).toString();
            l.nomeProprietario = row.value(9).toString();
            l.codigo = row.value(10).toString();
            l.nomeLancamento = row.value(11).toString();
            l.debito = row.value(12).toDouble();
            l.credito = row.value(13).toDouble();
            r.linhas << l;
            ProgressBar->setValue(ProgressBar->value() + 1);
        }
        // Still inside the try: if the server's time cannot be read, nothing is printed, even
        // though all the lines are already built.
        r.agoraNoServidor = registers::DataHoraDoServidor(m_licenca);
    } catch (const data::RemoteError &e) {
        // The error can come from the search or from the time request, so both the notice and the
        // bar are withdrawn whichever of them was showing.
        if (hooks.hideWait)
            hooks.hideWait();
        ProgressBar->setVisible(false);
        ui::showMessage(e.message());
        return;
    }
    // Taken from the same controls that supplied the search parameters, so the report carries the
    // period it was searched with.
    r.inicio = DateEdit_Inicial->date();
    r.fim = DateEdit_Final->date();
    // The full bar stays visible while the report is produced and is hidden once the call returns.
    imprimeRelatorioDeViagem(r);
    ProgressBar->setVisible(false);
}

void TForm_RelatorioContratoFreteViagem::keyPressEvent(QKeyEvent *e)
{
    // Returns at once so that the base class does not handle the same key after the window has
    // closed.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void registraTelaRelatorioContratoFreteViagem()
{
    // The factory gives no parent, so the screen is a window of its own that lives until it is
    // closed.
    ui::registerScreen(QStringLiteral("TForm_RelatorioContratoFreteViagem"), [] { return new TForm_RelatorioContratoFreteViagem; });
}

} // namespace cv::contracts::carriers
