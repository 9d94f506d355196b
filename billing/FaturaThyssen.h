#pragma once
// TForm_FaturaThyssen, "Relatório de Divergências Thyssen" (menu Form_FaturaThyssen): the group's
// freight file read against its bills, the divergences printed, what must not be invoiced taken
// out, and one invoice of the rest through GerarFatura. The rules live in DivergenciaDeFrete.

#include "billing/DivergenciaDeFrete.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_FaturaThyssen : public QWidget {
    Q_OBJECT
public:
    explicit TForm_FaturaThyssen(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                 QWidget *parent = nullptr);
    ~TForm_FaturaThyssen() override;

    divergencia::ListaDeDivergencias &lista() { return m_lista; }

    // "Ler Arquivo" on a chosen file: false when the file could not be read or a line's amount
    // is not a number (the message names the line; the rows read before it stay).
    bool leArquivo(const QString &arquivo);
    void RemoverDaLista();
    void TotalizarFatura();
    // "Relatório": printed directly after the set-up; false when cancelled or nothing to print.
    bool Relatorio();
    // "Gerar Fatura": true when the server made the invoice.
    bool GerarFatura();

    QTableView *DBGrid_CTRC, *DBGrid_Notas;
    QDateEdit *DateEdit_Emissao;
    QProgressBar *ProgressBar;
    QLabel *Label_TotalFatura, *Label_TotalFendral, *Label_TotalSur, *Label_TotalDiferenca;
    QPushButton *BitBtn_LerArquivo, *BitBtn_Relatorio, *BitBtn_Totalizar, *BitBtn_Remover, *BitBtn_GerarFatura, *BitBtn_Fechar;
    data::ClientDataSet *ClientDataSet_Notas = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QList<divergencia::ConhecimentoDoGrupo> procura(const QString &conhecimento, const QStringList &raizes);
    void mostraTotais(const divergencia::Totais &t, bool comFatura);
    void leNotas();
    QStringList notasDe(const QString &filial, const QString &controle);

    remote::ConnectionBroker *m_faturamento, *m_licenca;
    divergencia::ListaDeDivergencias m_lista;
};

void registraTelaDeDivergencias();

} // namespace cv::billing
