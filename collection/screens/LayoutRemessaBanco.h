#pragma once
// TForm_LayoutRemessaBanco, "Gerando Remessa ao Banco": re-selects the bearer's open duplicatas
// (collection/Consultas.h, generic provider of the billing broker), asks AtualizaGeraRemessaLote
// to number them, fills one title each and lets the engine write the CNAB file into the bank's
// folder; ConfirmaRemessaLote once the file is on disk. Created by the bloqueto and transfer
// screens, whose menu rights the server methods check.
#include "collection/engine/Titulo.h"
#include "platform/data/DataPacket.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::collection::screens {

struct ResultadoDaRemessa {
    bool gerada = false;
    QString arquivo;   // the file this run wrote
    QString erro;      // why no file was written (empty: nothing to send, or written)
};

// The title of one selected duplicata (`dup`: a row of DuplicatasDaRemessa; `conta`, `blq`,
// `portador`: the account, its boleto settings and the bearer row), as the window fills it.
struct DadosDoTitulo {
    data::DataPacket dup, conta, blq, portador, sacado;
    int linha = 0;
    QStringList conhecimentos;
    QDate hoje;
};
void preencheTitulo(TbolTitulo &t, const DadosDoTitulo &d);

class TForm_LayoutRemessaBanco : public QDialog {
    Q_OBJECT
public:
    explicit TForm_LayoutRemessaBanco(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                      QWidget *parent = nullptr);

    int ModoSelecao = 0;
    QString FaturaInicial, FaturaFinal;
    QDateTime EmissaoInicial, EmissaoFinal, ManutencaoDe, ManutencaoAte;
    QString Portador, BancoPortador, NomePortador, EmpresaConta, FilialConta, TipoConta;
    QString Pasta;

    QLabel *Label_Aguarde;
    QLabel *Label_Gerando;
    QLabel *Label_Progresso;
    QLabel *Label_NomeArquivo;
    QProgressBar *Gauge;
    QPushButton *BitBtn_Fechar;

    ResultadoDaRemessa GeraRemessaBanco(const QString &Pasta);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    ResultadoDaRemessa gera(const data::DataPacket &selecao);
    void mostraErro(const QString &texto);
    remote::ConnectionBroker *m_faturamento, *m_licenca;
    TbolTitulo m_titulo;
    bool m_abrePasta = false;
};

} // namespace cv::collection::screens
