/*
 * Builds a one-row packet by appending each field definition and its value in step, so position
 * alone ties a value to its field. The scalar fields keep the caller's order and the two nested
 * sets follow: with two scalars, the invoices sit at index 2 and the observations at 3.
 */
#pragma once
// The bill's print record as the layout tests build it in memory: one row whose fields are typed
// by their values (texts 60 wide; a null text is a null field), with the nested invoices and
// observations as one-column sets.

#include "billoflading/printouts/MolduraDoConhecimento.h"
#include "platform/data/DataPacket.h"

#include <QStringList>
#include <memory>
#include <utility>

namespace cv::billoflading::printouts::teste {

inline data::FieldDef campoDoRegistro(const QString &nome, data::FieldType tipo, int tamanho = 0)
{
    data::FieldDef f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}

inline data::DataPacket pacoteDoRegistro(const QList<std::pair<QString, QVariant>> &campos, const QStringList &notas,
                                         const QStringList &observacoes, int tamanhoDaObservacao = 100)
{
    using data::FieldType;
    data::DataPacket p;
    data::Row linha;
    for (const auto &[nome, valor] : campos) {
        // The match is on the exact stored type, so a qint64, a bool or an invalid QVariant stays
        // a String field.
        FieldType t = FieldType::String;
        if (valor.typeId() == QMetaType::Double)
            t = FieldType::Float;
        else if (valor.typeId() == QMetaType::Int)
            t = FieldType::Integer;
        else if (valor.typeId() == QMetaType::QDateTime)
            t = FieldType::DateTime;
        p.fields.append(campoDoRegistro(nome, t, t == FieldType::String ? 60 : 0));
        // An empty but non-null text is kept as empty text.
        linha.append(valor.typeId() == QMetaType::QString && valor.toString().isNull() ? QVariant() : valor);
    }
    for (const auto &[nome, campo, tamanho, valores] :
         {std::tuple{NotasDoConhecimento, QStringLiteral("NotaFiscal"), 12, notas},
          std::tuple{ObservacoesDoConhecimento, QStringLiteral("Observacao"), tamanhoDaObservacao, observacoes}}) {
        data::FieldDef aninhado = campoDoRegistro(nome, FieldType::Nested);
        // The column is declared here and again in the nested packet, and both must agree; an
        // empty list still yields a packet with its column and no rows.
        aninhado.nestedFields = std::make_shared<QList<data::FieldDef>>(QList<data::FieldDef>{campoDoRegistro(campo, FieldType::String, tamanho)});
        p.fields.append(aninhado);
        data::DataPacket lista;
        lista.fields = {campoDoRegistro(campo, FieldType::String, tamanho)};
        for (const QString &v : valores)
            lista.rows.append({v});
        // Wrapped after the rows are filled, because the QVariant holds a copy.
        linha.append(QVariant::fromValue(lista));
    }
    p.rows.append(linha);
    return p;
}

} // namespace cv::billoflading::printouts::teste
