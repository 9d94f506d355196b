#pragma once
// The insurer Itaú Seguros: the branch's printed bills of a period as a workbook
// ("ItauSeguros.xlsx" in the installation folder, opened with the desktop's program), and as the
// CITNET text file whose lines open with the branch's policy. Two toolbar screens of the export
// frame without key handlers; both only read.
#include "exports/frame/TelaDeExportacao.h"

#include <QDate>

#include <functional>

class QDoubleSpinBox;

namespace cv::office { struct Sheet; }

namespace cv::exports::seguradoras {

struct ConhecimentoItau {
    QString conhecimento, natureza, cidadeOrigem, ufOrigem, cidadeDestino, ufDestino;
    QDate emissao;
    double valorDaNota = 0;
};
// The workbook's one sheet: the eight columns in their order, the goods with two decimals.
office::Sheet planilhaItau(const QList<ConhecimentoItau> &bills);

struct ApoliceItau {
    QString cia, ramo, numero, subGrupo;
};
// The pieces one after the other, unpadded: a short one moves what follows.
QString registroCitnet(const ConhecimentoItau &b, const ApoliceItau &a, double percentual);

class TForm_ItauSeguros : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ItauSeguros(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    data::ClientDataSet *ClientDataSet_Conhecimento;
    // Where the workbook goes as the screens name it, and where that lies here.
    static QString planilha();
    void gera() override;
};

class TForm_ItauCITNET : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ItauCITNET(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    data::ClientDataSet *ClientDataSet_Conhecimento;
    QDoubleSpinBox *CurrencyEdit_Percentual;
    void gera() override;

private:
    void renomeiaCitnet();
};

void registraTelasDaItau();

}  // namespace cv::exports::seguradoras
