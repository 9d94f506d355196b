#pragma once
// TForm_CalculoDeJuros, "Calculo de Juros": the satellite of the maintenance screen that shows
// its current instalment, runs that screen's interest fill (PreencheCalculoDeJuros) and moves the
// instalment's due date with the interest posted through AtualizaJurosDaDuplicata on the finance
// server. Opened only by the maintenance screen's "Calcular Juros" (menu right
// Form_ManutencoaDeFatura); it closes when that screen goes.

#include <QDate>
#include <QPointer>
#include <QWidget>

class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace cv::billing {

class TForm_ManutencoaDeFatura;

class TForm_CalculoDeJuros : public QWidget {
    Q_OBJECT
    // what the maintenance screen's fill reads and writes (see ManutencoaDeFatura.h)
    Q_PROPERTY(QDate DataDoCalculo READ dataDoCalculo WRITE setDataDoCalculo)
    Q_PROPERTY(double Despesas READ despesas WRITE setDespesas)
    Q_PROPERTY(QString DiasDeAtraso READ diasDeAtraso WRITE setDiasDeAtraso)
    Q_PROPERTY(double Juros READ juros WRITE setJuros)
    Q_PROPERTY(double JurosMaisDespesas READ jurosMaisDespesas WRITE setJurosMaisDespesas)
    Q_PROPERTY(double ValorAPagar READ valorAPagar WRITE setValorAPagar)
public:
    explicit TForm_CalculoDeJuros(QWidget *parent = nullptr);

    QTabWidget *PageControl;
    QWidget *TabSheet_DadosDaFatura;
    QLineEdit *DBEdit_Vencimento, *DBEdit_ValorDaDuplicata, *DBEdit_Saldo, *DBEdit_ValorJurosAoDia, *DBEdit_ValorTaxaBancaria,
        *DBEdit_ValorDaMulta, *DBEdit_EmpresaFatura, *DBEdit_TaxaDeJurosAoDia, *Edit_DiasDeAtraso;
    QDoubleSpinBox *CurrencyEdit_Despesas, *CurrencyEdit_Juros, *CurrencyEdit_JurosMaisDespesas, *CurrencyEdit_ValorAPagar;
    QDateEdit *DateTimePicker_CalcularAteEstaData;
    QPushButton *BitBtn_CalcularJuros, *BitBtn_AtualizarValores;

    // "Calcular Juros (F12)": a negative expense becomes 0, then the maintenance screen's fill.
    void CalcularJuros();
    // "Atualizar Valores": true when the server moved the instalment and the screen closed.
    bool AtualizarValores();
    // The maintenance screen it belongs to; null once that screen is gone.
    TForm_ManutencoaDeFatura *manutencao();

    QDate dataDoCalculo() const;
    void setDataDoCalculo(const QDate &d);
    double despesas() const;
    void setDespesas(double v);
    QString diasDeAtraso() const;
    void setDiasDeAtraso(const QString &s);
    double juros() const;
    void setJuros(double v);
    double jurosMaisDespesas() const;
    void setJurosMaisDespesas(double v);
    double valorAPagar() const;
    void setValorAPagar(double v);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void mostraDuplicata();
    QPointer<TForm_ManutencoaDeFatura> m_manutencao;
};

} // namespace cv::billing
