#pragma once
// TForm_CaixaExtrato, "Extrato Bancário": one bank account's movements of a period with its
// daily balance rows, read through DataSetProvider_Geral of the general data server; an account
// with an opening balance first has the financial server bring its balance rows up to date
// (AcertoExtratoBancario). The login MASTER also recomputes the period's balances from a typed
// opening balance (AcertoDeSaldoExtrato). The statement prints on TForm_ExtratoBancarioRelatorio
// or goes to a spreadsheet. Menu right Form_CaixaExtrato.

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"

#include <QDate>
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::caixa {

// The statement's page report: the account's header, one row per movement (a balance row
// without its date) and the sums of the credits and debits with the last row's balance.
class TForm_ExtratoBancarioRelatorio {
public:
    TForm_ExtratoBancarioRelatorio(data::DataPacket linhas, data::DataPacket conta, const QString &itemDaConta, const QDate &inicio,
                                   const QDate &fim, const QDateTime &agora);
    print::Report &QuickRep() { return m_rep; }
    const print::PageDocument &Prepara() { return m_rep.prepare(); }
    void Mostra() { m_rep.preview(); }

private:
    data::DataPacket m_linhas, m_conta;
    print::PacketRowSource m_fonte;
    print::Report m_rep;
    qint64 m_credito = 0, m_debito = 0;
};

class TForm_CaixaExtrato : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CaixaExtrato(cv::remote::ConnectionBroker *licenca = nullptr, cv::remote::ConnectionBroker *financeiro = nullptr,
                                QWidget *parent = nullptr);

    QDateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    QComboBox *ComboBox_Conta = nullptr;
    QLabel *Label_SaldoInicial = nullptr;
    QDoubleSpinBox *Edit_SaldoInicial = nullptr;
    QPushButton *Button_Imprimir = nullptr, *Button_Planilha = nullptr, *Button_AcertoDeSaldo = nullptr, *Button_Ajuda = nullptr,
                *Button_Fechar = nullptr;

    // The statement query; false (with its message) when the period has no row.
    bool Pesquisa();
    const data::DataPacket &Extrato() const { return m_extrato; }
    const data::DataPacket &DadosDaConta() const { return m_conta; }
    QString Conta() const;
    std::unique_ptr<TForm_ExtratoBancarioRelatorio> Relatorio();
    void Imprimir();
    QString GerarPlanilha();
    void AcertoDeSaldo();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_licenca, *m_financeiro;
    data::DataPacket m_extrato, m_conta;
};

} // namespace cv::finance::caixa
