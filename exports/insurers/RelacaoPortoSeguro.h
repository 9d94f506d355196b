#pragma once
// "Transferência de (RE) para Porto Seguro": the goods of one shipper that left on the branch's
// delivery lists of a period, one Porto Seguro record "3" per list carrying them, and the
// protocol printed from such a file. A toolbar screen of the export frame; it only reads, and the
// protocol reads back only the file the user chose.
#include "exports/frame/TelaDeExportacao.h"

#include <QDate>

#include <functional>

namespace cv::print { class TextJob; }

namespace cv::exports::seguradoras {

struct RelacaoPortoSeguro {
    QString relacao, placa;
    QDate emissao;
    double valor = 0;   // the goods of the client's bills on it
};
QString registroDaRelacao(const RelacaoPortoSeguro &r, const QString &ufDaFilial, const QString &cnpjDaFilial);
// The protocol of a written file on an open job of 66 × 80: 55 lines a page under the header, then
// the total; an amount that is not a number counts 0.
void imprimeProtocoloPortoSeguro(print::TextJob &job, const QString &dataHora, const QStringList &linhas);

class TForm_VastrelPortoSeguro : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_VastrelPortoSeguro(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});

    QLineEdit *DBEdit_RazaoSocial, *DBEdit_Cnpj;
    QPushButton *Button_Localizar, *BitBtn_ok, *dxBarButton_Imprimir;
    data::ClientDataSet *ClientDataSet_Relacao;
    // The client look-up (shell::ConsultaClienteBasica); tests answer for it.
    std::function<QString()> consultaCliente;
    // The save dialog's proposed name: "RE" + ddMM + hhmm + ".TXT" of this moment.
    static QString nomeProposto(const QDateTime &agora);

    void Button_LocalizarClick();
    void BitBtn_okClick();
    void dxBarButton_ImprimirClick();
    void gera() override { BitBtn_okClick(); }
};

void registraTelaDaRelacaoPortoSeguro();

}  // namespace cv::exports::seguradoras
