#include "billing/manutencao/CalculoDeJuros.h"
#include "platform/ui/DateEdit.h"

#include "billing/manutencao/CampoDeValor.h"
#include "billing/manutencao/ManutencoaDeFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/data/WallTime.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/DiversosTela.h"

#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::billing {

namespace {

QString u8c(const char *s) { return QString::fromUtf8(s); }

QLineEdit *somenteLeitura(const char *nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setMinimumWidth(120);
    return e;
}

// "Despesas" takes a negative value, which the calculation then turns to 0
QDoubleSpinBox *valor(const char *nome, bool digitado, QWidget *pai)
{
    QDoubleSpinBox *e = campoDeValor(nome, pai, digitado ? -999999999.99 : 0);
    e->setReadOnly(!digitado);
    return e;
}

QString dinheiro(double v) { return text::formatFloat(u"###,##0.00", v); }

} // namespace

TForm_CalculoDeJuros::TForm_CalculoDeJuros(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_CalculoDeJuros"));
    setWindowTitle(QStringLiteral("Calculo de Juros"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl);
    TabSheet_DadosDaFatura = new QWidget;
    TabSheet_DadosDaFatura->setObjectName(QStringLiteral("TabSheet_DadosDaFatura"));
    PageControl->addTab(TabSheet_DadosDaFatura, QStringLiteral("Dados da Fatura"));
    auto *h = new QHBoxLayout(TabSheet_DadosDaFatura);

    auto *dados = new QFormLayout;
    DBEdit_EmpresaFatura = somenteLeitura("DBEdit_EmpresaFatura", TabSheet_DadosDaFatura);
    DBEdit_Vencimento = somenteLeitura("DBEdit_Vencimento", TabSheet_DadosDaFatura);
    DBEdit_ValorDaDuplicata = somenteLeitura("DBEdit_ValorDaDuplicata", TabSheet_DadosDaFatura);
    DBEdit_Saldo = somenteLeitura("DBEdit_Saldo", TabSheet_DadosDaFatura);
    DBEdit_TaxaDeJurosAoDia = somenteLeitura("DBEdit_TaxaDeJurosAoDia", TabSheet_DadosDaFatura);
    DBEdit_ValorJurosAoDia = somenteLeitura("DBEdit_ValorJurosAoDia", TabSheet_DadosDaFatura);
    DBEdit_ValorTaxaBancaria = somenteLeitura("DBEdit_ValorTaxaBancaria", TabSheet_DadosDaFatura);
    DBEdit_ValorDaMulta = somenteLeitura("DBEdit_ValorDaMulta", TabSheet_DadosDaFatura);
    Edit_DiasDeAtraso = somenteLeitura("Edit_DiasDeAtraso", TabSheet_DadosDaFatura);
    Edit_DiasDeAtraso->setText(QStringLiteral("0"));
    dados->addRow(QStringLiteral("Empresa/Fatura"), DBEdit_EmpresaFatura);
    dados->addRow(QStringLiteral("Vencimento"), DBEdit_Vencimento);
    dados->addRow(QStringLiteral("Valor da Duplicata"), DBEdit_ValorDaDuplicata);
    dados->addRow(QStringLiteral("Saldo da Duplicata"), DBEdit_Saldo);
    dados->addRow(QStringLiteral("Taxa de Juros (% Dia)"), DBEdit_TaxaDeJurosAoDia);
    dados->addRow(QStringLiteral("Valor do Juros (Dia)"), DBEdit_ValorJurosAoDia);
    dados->addRow(u8c("Taxa Bancária"), DBEdit_ValorTaxaBancaria);
    dados->addRow(QStringLiteral("Multa"), DBEdit_ValorDaMulta);
    dados->addRow(QStringLiteral("Dias de Atraso"), Edit_DiasDeAtraso);
    h->addLayout(dados);

    auto *informar = new QGroupBox(QStringLiteral(" Informar "), TabSheet_DadosDaFatura);
    auto *f = new QFormLayout(informar);
    CurrencyEdit_Despesas = valor("CurrencyEdit_Despesas", true, informar);
    DateTimePicker_CalcularAteEstaData = new cv::ui::DateEdit(QDate::currentDate(), informar);
    DateTimePicker_CalcularAteEstaData->setObjectName(QStringLiteral("DateTimePicker_CalcularAteEstaData"));
    DateTimePicker_CalcularAteEstaData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker_CalcularAteEstaData->setCalendarPopup(true);
    CurrencyEdit_Juros = valor("CurrencyEdit_Juros", false, informar);
    CurrencyEdit_JurosMaisDespesas = valor("CurrencyEdit_JurosMaisDespesas", false, informar);
    CurrencyEdit_ValorAPagar = valor("CurrencyEdit_ValorAPagar", false, informar);
    f->addRow(QStringLiteral("Despesas"), CurrencyEdit_Despesas);
    f->addRow(u8c("Calcular Até"), DateTimePicker_CalcularAteEstaData);
    f->addRow(QStringLiteral("Juros"), CurrencyEdit_Juros);
    f->addRow(QStringLiteral("Juros + Desp + Multa + Taxa"), CurrencyEdit_JurosMaisDespesas);
    f->addRow(QStringLiteral("Valor Total a Pagar"), CurrencyEdit_ValorAPagar);
    h->addWidget(informar);

    auto *botoes = new QHBoxLayout;
    BitBtn_CalcularJuros = new QPushButton(QStringLiteral("Calcular Juros (F12)"), this);
    BitBtn_CalcularJuros->setObjectName(QStringLiteral("BitBtn_CalcularJuros"));
    BitBtn_AtualizarValores = new QPushButton(QStringLiteral("Atualizar Valores"), this);
    BitBtn_AtualizarValores->setObjectName(QStringLiteral("BitBtn_AtualizarValores"));
    botoes->addStretch();
    botoes->addWidget(BitBtn_CalcularJuros);
    botoes->addWidget(BitBtn_AtualizarValores);
    v->addLayout(botoes);

    connect(BitBtn_CalcularJuros, &QPushButton::clicked, this, [this] { CalcularJuros(); });
    connect(BitBtn_AtualizarValores, &QPushButton::clicked, this, [this] { AtualizarValores(); });
    connect(CurrencyEdit_Despesas, &QDoubleSpinBox::editingFinished, this, [this] { CalcularJuros(); });
}

TForm_ManutencoaDeFatura *TForm_CalculoDeJuros::manutencao()
{
    if (m_manutencao)
        return m_manutencao;
    QWidget *achada = nullptr;
    for (QWidget *w = this; w && !achada; w = w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            achada = ui::findOpenScreen(sub->mdiArea(), QStringLiteral("TForm_ManutencoaDeFatura"));
    if (!achada)
        for (QWidget *w : QApplication::topLevelWidgets())
            if (ui::screenIsA(w, QStringLiteral("TForm_ManutencoaDeFatura")) && w->isVisible())
                achada = w;
    m_manutencao = qobject_cast<TForm_ManutencoaDeFatura *>(achada);
    if (m_manutencao) {
        // it reads that screen's instalment: it goes when that screen goes
        connect(m_manutencao, &QObject::destroyed, this, &QWidget::close);
        for (data::ClientDataSet *ds : {m_manutencao->ClientDataSet_Duplicata, m_manutencao->ClientDataSet_Fatura}) {
            connect(ds, &data::ClientDataSet::scrolled, this, &TForm_CalculoDeJuros::mostraDuplicata);
            connect(ds, &data::ClientDataSet::dataSetChanged, this, &TForm_CalculoDeJuros::mostraDuplicata);
        }
    }
    return m_manutencao;
}

void TForm_CalculoDeJuros::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!manutencao()) {
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    mostraDuplicata();
}

void TForm_CalculoDeJuros::mostraDuplicata()
{
    TForm_ManutencoaDeFatura *m = m_manutencao;
    if (!m)
        return;
    const data::Field *campo = m->ClientDataSet_Duplicata->active() ? m->ClientDataSet_Duplicata->findField(QStringLiteral("Vencimento")) : nullptr;
    DBEdit_Vencimento->setText(campo && !campo->isNull() ? text::dateToStr(data::toWall(campo->asDateTime()).date()) : QString());
    DBEdit_ValorDaDuplicata->setText(dinheiro(m->valorDaDuplicata("ValorDaDuplicata")));
    DBEdit_Saldo->setText(dinheiro(m->valorDaDuplicata("Saldo")));
    DBEdit_ValorJurosAoDia->setText(dinheiro(m->valorDaDuplicata("ValorJurosAoDia")));
    DBEdit_ValorTaxaBancaria->setText(dinheiro(m->valorDaDuplicata("ValorTaxaBancaria")));
    DBEdit_ValorDaMulta->setText(dinheiro(m->valorDaDuplicata("ValorDaMulta")));
    DBEdit_EmpresaFatura->setText(m->daDuplicata("Empresa").isEmpty() ? QString()
                                                                      : m->daDuplicata("Empresa") + u'/' + m->daDuplicata("Fatura"));
    const data::Field *taxa = m->ClientDataSet_Fatura->active() ? m->ClientDataSet_Fatura->findField(QStringLiteral("TaxaDeJurosAoDia")) : nullptr;
    DBEdit_TaxaDeJurosAoDia->setText(taxa ? text::formatFloat(u"0.000", taxa->asFloat()) : QString());
}

void TForm_CalculoDeJuros::CalcularJuros()
{
    if (CurrencyEdit_Despesas->value() < 0)
        CurrencyEdit_Despesas->setValue(0);
    if (TForm_ManutencoaDeFatura *m = manutencao()) {
        m->PreencheCalculoDeJuros();
        mostraDuplicata();
    }
}

bool TForm_CalculoDeJuros::AtualizarValores()
{
    CalcularJuros();
    TForm_ManutencoaDeFatura *m = manutencao();
    if (!m || m->daDuplicata("Ordem").isEmpty())
        return false;
    const QDate ate = dataDoCalculo();
    if (!ui::askYesNo(u8c("Confirma alteração de Vencimento e Valores para o pagamento em ") + text::dateToStr(ate) + u'?'))
        return false;
    try {
        m->brokerDoFaturamento()->appServer().call(QStringLiteral("AtualizaJurosDaDuplicata"),
                                                   {m->daDuplicata("Empresa"), m->daDuplicata("Fatura"), m->daDuplicata("SerieDaFatura"),
                                                    m->daDuplicata("Ordem"), ate, despesas()});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    ui::showMessage(u8c("Dados Alterado com Sucesso...Favor Re-Imprimir o Bloqueto Bancário."));
    close();
    return true;
}

void TForm_CalculoDeJuros::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F12) {
        CalcularJuros();
        return;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        try {
            shell::CapturaTela();
        } catch (const std::exception &x) {
            ui::showMessage(QString::fromUtf8(x.what()));
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

QDate TForm_CalculoDeJuros::dataDoCalculo() const { return DateTimePicker_CalcularAteEstaData->date(); }
void TForm_CalculoDeJuros::setDataDoCalculo(const QDate &d) { DateTimePicker_CalcularAteEstaData->setDate(d); }
double TForm_CalculoDeJuros::despesas() const { return CurrencyEdit_Despesas->value(); }
void TForm_CalculoDeJuros::setDespesas(double v) { CurrencyEdit_Despesas->setValue(v); }
QString TForm_CalculoDeJuros::diasDeAtraso() const { return Edit_DiasDeAtraso->text(); }
void TForm_CalculoDeJuros::setDiasDeAtraso(const QString &s) { Edit_DiasDeAtraso->setText(s); }
double TForm_CalculoDeJuros::juros() const { return CurrencyEdit_Juros->value(); }
void TForm_CalculoDeJuros::setJuros(double v) { CurrencyEdit_Juros->setValue(v); }
double TForm_CalculoDeJuros::jurosMaisDespesas() const { return CurrencyEdit_JurosMaisDespesas->value(); }
void TForm_CalculoDeJuros::setJurosMaisDespesas(double v) { CurrencyEdit_JurosMaisDespesas->setValue(v); }
double TForm_CalculoDeJuros::valorAPagar() const { return CurrencyEdit_ValorAPagar->value(); }
void TForm_CalculoDeJuros::setValorAPagar(double v) { CurrencyEdit_ValorAPagar->setValue(v); }

} // namespace cv::billing
