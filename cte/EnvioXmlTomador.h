#pragma once
// TForm_EnvioXMLCTe, the CT-e XML for the service takers: the takers of a branch's authorised
// CT-e of a day or period with their CT-e addresses, and below the printed CT-e of the current
// taker. Each marked taker gets one message with its own CT-e files (sent by the server through
// the branch's account, EnviaXMLCTeTomador), then the CT-e sent so far are recorded
// (AtualizaStatusEnvioTomador). Opened from its menu row.

#include "cte/TelaDosXml.h"

#include <QDate>
#include <QString>

namespace cv::data { struct Param; }

namespace cv::cte {

class TForm_EnvioXMLCTe : public TelaDeEnvioDosXml {
    Q_OBJECT
public:
    enum TipoDePesquisa { CadastradosHoje = 0, PorPeriodo = 1 };

    explicit TForm_EnvioXMLCTe(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_EnvioXMLCTe() override;

    void Pesquisar() override;
    void carregaCTeDoTomador();
    void alternaTomador();
    void Enviar();

    data::ClientDataSet *ClientDataSet_Tomador = nullptr;
    data::DataSetModel *modeloDosTomadores = nullptr, *modeloDosCTe = nullptr;
    QAction *Action_Enviar = nullptr;
    QTableView *DBGrid_Tomador = nullptr;

private:
    QList<data::Param> filtroDoPeriodo() const;
    // One taker's message: false (the message shown) when it did not go.
    bool enviaAoTomador(const QStringList &anexos);
};

void registraTelaEnvioXmlTomador();

} // namespace cv::cte
