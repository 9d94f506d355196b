#pragma once
// What the manifest's text layouts read through the layout tables: values the layout sets
// (company name, page number, partnership terms), then the current manifest row, then the
// trip row of the print holder. Lists, look-ups and predicates are the layout's own code.

#include "platform/print/TextLayout.h"

#include <QHash>

namespace cv::data { class ClientDataSet; }

namespace cv::manifests::printouts {

class TForm_ImpressaoViagem;

class FonteDaVia : public print::layout::LayoutSource {
public:
    explicit FonteDaVia(const TForm_ImpressaoViagem &f);

    void define(const QString &nome, const QString &valor) { m_textos.insert(nome, valor); }
    void define(const QString &nome, double valor) { m_numeros.insert(nome, valor); }

    QString text(const QString &field) const override;
    double number(const QString &field) const override;
    bool isNull(const QString &field) const override;
    int rowCount(const QString &) const override { return 0; }
    QString rowText(const QString &, int, const QString &) const override { return {}; }
    double rowNumber(const QString &, int, const QString &) const override { return 0; }
    bool predicate(const QString &name) const override;
    QStringList lookup(const QString &) const override { return {}; }

private:
    const data::ClientDataSet *lugar(const QString &campo) const;

    const TForm_ImpressaoViagem &m_f;
    QHash<QString, QString> m_textos;
    QHash<QString, double> m_numeros;
};

// Renders table items into the frame's job with the running line at `linha`.
class MolduraDoManifesto;
void imprimeTabela(MolduraDoManifesto &m, const FonteDaVia &fonte, const QList<print::layout::LayoutItem> &itens, int linha = 1);

} // namespace cv::manifests::printouts
