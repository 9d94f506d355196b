#pragma once
// The rules of the load assembly screen that need no window: the checks before a delivery list
// with their singular and plural texts.

#include <QString>
#include <QStringList>

namespace cv::loads {

// "[splural]" "s", "[splural1]" "ão", "[splural2]" "is" when the list has more than one entry,
// otherwise "", "á", "l".
QString plural(QString modelo, int quantidade);

struct ItemParaRelacao {
    QString numero;              // the invoice
    bool temConhecimento = false;
    QString conhecimento;        // the bill's number
    QString situacaoEmbarque;    // the bill's waiting state ("INDISPONIVEL PARA ENTREGA" when none)
    bool temDataDeEntrega = false;
};

struct CargaParaRelacao {
    QString situacao, placa, parceiro;
    bool emEdicao = false;
    QList<ItemParaRelacao> itens;
    int listasAbertasDoVeiculo = 0;
    int limiteDeListas = 0;
};

// The message that stops "Gerar Relação de Entrega" (empty: it may go on): the first failing
// rule of the load's state, then the gathered rules of its items, then the vehicle's open
// lists; a partner load without plate is not counted against an empty plate.
QString verificaCargaParaRelacao(const CargaParaRelacao &carga);

// A plate that names a vehicle: not empty and not only the mask's "-".
bool temPlaca(const QString &placa);

} // namespace cv::loads
