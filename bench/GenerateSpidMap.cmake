# Writes a SPID map of 5,000 entries: 100 vendors with 25 customers and 25
# device manufacturers each, and a few products per vendor.
set(xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SPID_XML_Map_and_Values version=\"1.0\">\n  <Vendors>\n")
foreach(v RANGE 1 100)
    math(EXPR vid "4096 + ${v}" OUTPUT_FORMAT HEXADECIMAL)
    string(APPEND xml "    <Vendor_ID Name=\"Vendor ${v}\" Id=\"${vid}\">\n      <Customers>\n")
    foreach(c RANGE 1 25)
        math(EXPR cid "${v} * 32 + ${c}" OUTPUT_FORMAT HEXADECIMAL)
        string(APPEND xml "        <Customer_ID Name=\"Customer ${v}.${c}\" Id=\"${cid}\"/>\n")
    endforeach()
    string(APPEND xml "      </Customers>\n      <Manufacturers>\n")
    foreach(m RANGE 1 25)
        math(EXPR mid "${v} * 32 + ${m}" OUTPUT_FORMAT HEXADECIMAL)
        string(APPEND xml "        <Manufacturer_ID Name=\"Manufacturer ${v}.${m}\" Id=\"${mid}\"/>\n")
    endforeach()
    string(APPEND xml "      </Manufacturers>\n      <Products>\n        <Platform_Family_ID Name=\"Family A\">\n"
                      "          <Platform_Type_ID Name=\"Phone\">\n"
                      "            <Product_Line_ID Name=\"Line ${v}\" Id=\"0x0301\">\n"
                      "              <HW_ID Name=\"Model ${v}\" Id=\"0x0401\"/>\n"
                      "            </Product_Line_ID>\n          </Platform_Type_ID>\n"
                      "        </Platform_Family_ID>\n      </Products>\n    </Vendor_ID>\n")
endforeach()
string(APPEND xml "  </Vendors>\n  <PlatformTypes>\n    <Platform_Type_ID Name=\"Phone\" Id=\"0x0000\"/>\n"
                  "    <Platform_Type_ID Name=\"Tablet\" Id=\"0x0001\"/>\n  </PlatformTypes>\n"
                  "  <Platform_Families>\n    <Platform_Family_ID Name=\"Family A\" Id=\"0x0020\"/>\n"
                  "  </Platform_Families>\n</SPID_XML_Map_and_Values>\n")
file(WRITE "${OUTPUT}" "${xml}")
